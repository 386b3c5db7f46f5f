#include "app/gui/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

struct TraducaoQt {
    const char* contexto;
    const char* original;
    const char* portugues;  // UTF-8
};

// Texts of the file and colour dialogs that Qt's own Portuguese file leaves
// in English (the file dialog's type column said "Folder").
constexpr TraducaoQt Complementos[] = {
    {"QAbstractFileIconProvider", "Folder", "Pasta"},
    {"QAbstractFileIconProvider", "Drive", "Unidade"},
    {"QAbstractFileIconProvider", "File", "Arquivo"},
    {"QAbstractFileIconProvider", "Shortcut", "Atalho"},
    {"QAbstractFileIconProvider", "Unknown", "Desconhecido"},
    {"QColorDialog", "&Sat:", "&Saturação:"},
    {"QColorDialog", "&Val:", "&Valor:"},
};

// Answers only for its own texts; everything else falls through to Qt's file.
class TradutorComplementar final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* original, const char*, int) const override
    {
        if (!contexto || !original) return {};
        for (const TraducaoQt& t : Complementos)
            if (std::strcmp(t.contexto, contexto) == 0 && std::strcmp(t.original, original) == 0)
                return QString::fromUtf8(t.portugues);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

bool InstalaTraducoesQt()
{
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (!aplicacao) return false;
    const QString nome = QStringLiteral("TraducoesQt");
    if (aplicacao->findChild<QTranslator*>(nome, Qt::FindDirectChildrenOnly)) return true;
    auto tradutor = std::make_unique<QTranslator>();
    tradutor->setObjectName(nome);
    if (!tradutor->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    tradutor->setParent(aplicacao);
    QCoreApplication::installTranslator(tradutor.release());
    // Installed last, so asked first.
    auto complemento = std::make_unique<TradutorComplementar>(aplicacao);
    complemento->setObjectName(QStringLiteral("TraducoesQtComplementares"));
    QCoreApplication::installTranslator(complemento.release());
    return true;
}
