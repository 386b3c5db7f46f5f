/*
 * Keeps a hive as a map from upper-cased key paths to each key's first-seen spelling and its named
 * values, loaded from and saved to a line-based text file. Values are escaped on write and
 * unescaped on read, so any byte survives a round trip. Carrega and CarregaTexto replace the whole
 * map, and GravaValor and CriaChave change it only in memory. Nothing reaches disk until Salva,
 * which writes through QSaveFile, so the old file stays if writing fails. Keys come out sorted by
 * their normalized form, and values by name.
 */
#include "platform/Registro.h"

#include "platform/Pastas.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cctype>
#include <cstdlib>
#include <filesystem>

std::string CaminhoHive(RaizRegistro raiz)
{
    const char* nome = raiz == RaizRegistro::Maquina ? NomeHiveMaquina : NomeHiveUsuario;
    // The test folder overrides the location of both hives; an empty value counts as unset.
    if (const char* pasta = std::getenv("DROX2002_REGISTRO"); pasta && *pasta)
        return (std::filesystem::path(pasta) / nome).string();
    if (raiz == RaizRegistro::Maquina) return (std::filesystem::path(PastaDoPrograma()) / nome).string();
    return (std::filesystem::path(PastaConfiguracaoUsuario()) / nome).string();
}

std::string EscapaValorRegistro(const std::string& valor)
{
    std::string saida;
    saida.reserve(valor.size());
    for (const char c : valor) {
        switch (c) {
        case '\\': saida += "\\\\"; break;
        case '\n': saida += "\\n"; break;
        case '\r': saida += "\\r"; break;
        case '\0': saida += "\\0"; break;
        // '=' inside a value needs no escape, since each line is split at its first '='.
        default: saida += c;
        }
    }
    return saida;
}

std::optional<std::string> DesescapaValorRegistro(const std::string& texto)
{
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\\') {
            saida += texto[i];
            continue;
        }
        // A trailing lone backslash or an unknown escape such as "\t" invalidates the whole value,
        // and the loader then drops that entry.
        if (++i >= texto.size()) return std::nullopt;
        switch (texto[i]) {
        case '\\': saida += '\\'; break;
        case 'n': saida += '\n'; break;
        case 'r': saida += '\r'; break;
        case '0': saida += '\0'; break;
        default: return std::nullopt;
        }
    }
    return saida;
}

HiveRegistro::HiveRegistro(std::string caminho) : caminho_(std::move(caminho)) {}

std::string HiveRegistro::ChaveNormalizada(const std::string& chave)
{
    std::string n = chave;
    // Upper-casing plus trimming the outer backslashes makes "Software\X\" and "\SOFTWARE\x" the
    // same key.
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!n.empty() && n.back() == '\\') n.pop_back();
    while (!n.empty() && n.front() == '\\') n.erase(n.begin());
    return n;
}

bool HiveRegistro::Carrega()
{
    chaves_.clear();
    QFile arquivo(QString::fromStdString(caminho_));
    // A missing file is no error: the map is already cleared, so the hive loads empty.
    if (!arquivo.exists()) return true;
    if (!arquivo.open(QIODevice::ReadOnly)) return false;
    const QByteArray tudo = arquivo.readAll();
    CarregaTexto(std::string_view(tudo.constData(), static_cast<std::size_t>(tudo.size())));
    return true;
}

void HiveRegistro::CarregaTexto(std::string_view texto)
{
    chaves_.clear();
    Chave* atual = nullptr;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        // A hive edited on another system may end its lines in CR LF or CR;
        // values never hold a raw CR or LF (they are written escaped).
        std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        const std::string_view linha = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        // A CR directly followed by LF is skipped as a single line end, while a lone CR or LF ends
        // a line by itself. Empty lines, such as the gap in CR CR, are ignored.
        if (fim + 1 < texto.size() && texto[fim] == '\r' && texto[fim + 1] == '\n') ++inicio;
        if (linha.empty()) continue;
        // The brackets must sit at both ends: "[A\B" falls through as a value line and, having no
        // '=', is skipped.
        if (linha.front() == '[' && linha.back() == ']') {
            const std::string nome(linha.substr(1, linha.size() - 2));
            Chave& c = chaves_[ChaveNormalizada(nome)];
            // Sections repeated in another case merge into one key and keep the first spelling:
            // [Abc] then [ABC] both feed key "ABC", named "Abc".
            if (c.nome.empty()) c.nome = nome;
            atual = &c;
            continue;
        }
        const std::size_t igual = linha.find('=');
        if (!atual || igual == std::string_view::npos) continue; // a damaged line is skipped, not fatal
        // A later line with the same name overwrites the earlier value. A value that fails to
        // unescape is dropped and leaves any earlier value in place.
        if (auto valor = DesescapaValorRegistro(std::string(linha.substr(igual + 1))))
            atual->valores[std::string(linha.substr(0, igual))] = *valor;
    }
}

bool HiveRegistro::Salva() const
{
    std::filesystem::path p(caminho_);
    std::error_code erro;
    // A failure to create the folder is not checked here; the open below then fails and Salva
    // returns false.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), erro);
    const std::string texto = Texto();
    QSaveFile arquivo(QString::fromStdString(caminho_));
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    if (arquivo.write(texto.data(), static_cast<qint64>(texto.size())) != static_cast<qint64>(texto.size()))
        return false;
    return arquivo.commit();
}

std::string HiveRegistro::Texto() const
{
    std::string texto;
    for (const auto& [normal, chave] : chaves_) {
        // Writes the first spelling rather than the normalized key, so a reload gives back the
        // same names.
        texto += '[' + chave.nome + "]\n";
        for (const auto& [nome, valor] : chave.valores) texto += nome + '=' + EscapaValorRegistro(valor) + '\n';
    }
    return texto;
}

bool HiveRegistro::ExisteChave(const std::string& chave) const
{
    return chaves_.count(ChaveNormalizada(chave)) > 0;
}

void HiveRegistro::CriaChave(const std::string& chave)
{
    Chave& c = chaves_[ChaveNormalizada(chave)];
    // An existing key keeps its first spelling: creating "a\b" after "A\B" changes nothing.
    if (c.nome.empty()) c.nome = chave;
}

std::optional<std::string> HiveRegistro::LeValor(const std::string& chave, const std::string& nome) const
{
    const auto c = chaves_.find(ChaveNormalizada(chave));
    if (c == chaves_.end()) return std::nullopt;
    const auto v = c->second.valores.find(nome);
    if (v == c->second.valores.end()) return std::nullopt;
    return v->second;
}

void HiveRegistro::GravaValor(const std::string& chave, const std::string& nome, const std::string& valor)
{
    CriaChave(chave);
    // The key is looked up again by its normalized form because CriaChave may have just inserted
    // it.
    chaves_[ChaveNormalizada(chave)].valores[nome] = valor;
}
