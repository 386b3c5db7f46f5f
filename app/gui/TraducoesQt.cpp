#include "app/gui/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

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
    return true;
}
