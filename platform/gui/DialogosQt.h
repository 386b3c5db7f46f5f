#pragma once
// The program's dialog layer: Qt message boxes, file, folder and colour choosers, and the print dialog.

#include "platform/Dialogos.h"

#include <QString>

class QFileDialog;
class QWidget;

// Room for the detail columns of Qt's own file dialog (size, type, date) as
// this locale writes them; the file and folder choosers call it.
void DaEspacoAsColunas(QFileDialog& dialogo);

class DialogosQt final : public Dialogos {
public:
    // Boxes are centred on `pai` (the main window once it exists).
    void DefinePai(QWidget* pai) { pai_ = pai; }

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone,
                      const std::string& titulo, int botaoPadrao) override;
    std::optional<std::string> EntradaTexto(const std::string& pergunta, const std::string& titulo,
                                            const std::string& padrao) override;
    std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo& pedido) override;
    std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo& pedido) override;
    std::optional<std::string> EscolhePasta(const std::string& titulo, const std::string& inicial) override;
    std::optional<uint32_t> EscolheCor(uint32_t inicial) override;
    std::optional<EscolhaImpressao> EscolheImpressao(const std::string& titulo, const std::string& arquivoPDF) override;
    void Bipe() override;
    bool AbreEndereco(const std::string& endereco) override;

private:
    QWidget* pai_ = nullptr;
};

// "Texto|*.a;*.b|Outro|*.c" (the stored filter form) to Qt's "Texto (*.a *.b);;Outro (*.c)".
QString FiltroParaQt(const std::string& filtro);
// Message text for a Qt label: CR LF and a lone CR become LF.
QString TextoParaRotulo(const std::string& texto);
