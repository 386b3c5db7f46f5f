// The entry point of the point-table editor, used by the element dialogs.

#include "base/gui/CaixaNumerica.h"
#include "dialogs/EditorPares.h"
#include "dialogs/gui/FormDados.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Adapts the Qt clipboard to the editor's AreaTransferencia, converting between QString and
// std::string.
class AreaTransferenciaQt final : public AreaTransferencia {
public:
    std::string Texto() const override { return QApplication::clipboard()->text().toStdString(); }
    void DefineTexto(const std::string& texto) override { QApplication::clipboard()->setText(QString::fromStdString(texto)); }
};

} // namespace

// The index argument is ignored.
void EditaTabelaPontos(const std::string& caminho, const std::string& tabela, const std::string& /*indice*/,
                       const std::string& moldura, const std::string& tituloX, const std::string& tituloY,
                       const std::string& tituloGrafico)
{
    AreaTransferenciaQt area;
    const std::unique_ptr<EditorPares> editor =
        EditorPares::Abre(caminho, tabela, {moldura, tituloX, tituloY, tituloGrafico}, area);
    // When Abre gives no editor, nothing opens.
    if (!editor) return;
    FormDados janela(*editor, QApplication::activeWindow());
    CentraNaTela(&janela);
    // exec blocks until the dialog closes, so `area` and the editor outlive the window that uses
    // them.
    janela.exec();
}
