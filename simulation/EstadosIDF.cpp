/*
 * Holds a table of two-letter codes and names that prefix IDF file names, and uses Qt to map a
 * file name to its entry and to list the .idf files of a folder.
 */
#include "simulation/EstadosIDF.h"

#include <QDir>
#include <QString>

const std::array<TipoEstadoIDF, NumEstadosIDF> EstadosIDF = {{
    {"AC", "Acre"}, {"AL", "Alagoas"}, {"AM", "Amazonas"}, {"AP", "Amapá"},
    {"BA", "Bahia"}, {"CE", "Ceará"}, {"DF", "Distrito Federal"}, {"ES", "Espírito Santo"},
    {"FN", "Fernando de Noronha"}, {"GO", "Goiás"}, {"MA", "Maranhão"}, {"MG", "Minas Gerais"},
    {"MS", "Mato Grosso do Sul"}, {"MT", "Mato Grosso"}, {"PA", "Pará"}, {"PB", "Paraíba"},
    {"PE", "Pernambuco"}, {"PI", "Piauí"}, {"PR", "Paraná"}, {"RJ", "Rio de Janeiro"},
    {"RN", "Rio Grande do Norte"}, {"RO", "Rondônia"}, {"RR", "Roraima"}, {"RS", "Rio Grande do Sul"},
    {"SC", "Santa Catarina"}, {"SE", "Sergipe"}, {"SP", "São Paulo"}, {"TO", "Tocantins"},
}};

std::string PadraoEstadoIDF(int indice)
{
    // at() throws std::out_of_range for a bad index. The pattern is the lower-case code plus
    // *.idf, for example "sp*.idf".
    const QString codigo = QString::fromUtf8(EstadosIDF.at(static_cast<std::size_t>(indice)).Codigo).toLower();
    return (codigo + QStringLiteral("*.idf")).toStdString();
}

std::optional<int> EstadoDoArquivoIDF(const std::string& nomeArquivo)
{
    // Only the first two characters are compared, ignoring case, so "SPcapital.idf" and "sp.idf"
    // both give index 26; a name shorter than two characters matches no code.
    const QString inicio = QString::fromStdString(nomeArquivo).left(2);
    for (int i = 0; i < NumEstadosIDF; ++i) {
        if (inicio.compare(QString::fromUtf8(EstadosIDF[static_cast<std::size_t>(i)].Codigo), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> ListaArquivosIDF(const std::string& pasta, const std::string& padrao)
{
    QDir dir(QString::fromStdString(pasta));
    // An empty or absent folder gives nullopt, which tells it apart from a folder with no matching
    // files (an empty list).
    if (pasta.empty() || !dir.exists()) return std::nullopt;
    dir.setNameFilters({QString::fromStdString(padrao)});
    // Hidden files are listed too, and the names are sorted ignoring case.
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    std::vector<std::string> nomes;
    for (const QString& nome : dir.entryList()) nomes.push_back(nome.toStdString());
    return nomes;
}

bool PastaTemArquivosIDF(const std::string& pasta)
{
    const auto nomes = ListaArquivosIDF(pasta, "*.idf");
    return nomes && !nomes->empty();
}
