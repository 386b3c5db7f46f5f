#include "dxf/ProcuraArquivoDXF.h"

#include "base/Caminhos.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path itself, or a file of its folder whose name differs only in case.
std::string SemDistinguirCaixa(const std::string& caminho)
{
    if (caminho.empty()) return {};
    if (ExisteArquivo(caminho)) return caminho;
    const QFileInfo info(QString::fromStdString(caminho));
    const QDir pasta = info.absoluteDir();
    const QString nome = info.fileName();
    if (nome.isEmpty() || !pasta.exists()) return {};
    for (const QString& outro : pasta.entryList(QDir::Files | QDir::Hidden)) {
        if (outro.compare(nome, Qt::CaseInsensitive) != 0) continue;
        const std::string achado = pasta.filePath(outro).toStdString();
        if (ExisteArquivo(achado)) return achado;
    }
    return {};
}

std::string Junta(const std::string& pasta, const std::string& nome)
{
    return pasta.empty() ? std::string() : ComBarraFinal(pasta) + nome;
}

} // namespace

std::string ProcuraArquivoDXF(const std::string& armazenado, const std::string& pastaDados,
                              const std::string& pastaRede)
{
    const bool temBarra = armazenado.find('/') != std::string::npos;
    const std::size_t contra = armazenado.rfind('\\');
    if (contra != std::string::npos) {
        // Written on Windows: only its file name can be found here.
        const std::string nome = armazenado.substr(contra + 1);
        if (nome.empty()) return {};
        if (std::string achado = SemDistinguirCaixa(Junta(pastaRede, nome)); !achado.empty()) return achado;
        return SemDistinguirCaixa(Junta(pastaDados, nome));
    }
    if (!temBarra) {
        // A bare name: the data folder, or beside the network file, where a
        // drawing whose whole path did not fit in the file lies.
        if (std::string achado = SemDistinguirCaixa(Junta(pastaDados, armazenado)); !achado.empty()) return achado;
        return SemDistinguirCaixa(Junta(pastaRede, armazenado));
    }
    return SemDistinguirCaixa(armazenado);
}
