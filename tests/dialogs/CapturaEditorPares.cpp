// Saves pictures of the point-table editor on a stage-volume curve, with its
// chart scaled from the data and after typed limits, and of its scale
// dialog, and of a stage-discharge curve whose limits were never given (the
// axes then span its points), and of a reservoir's curve stored with its
// extents, before and after an edit, into the folder given (/tmp by default), for a
// look by eye.

#include "base/GlobaisApp.h"
#include "dialogs/EditorPares.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/gui/FormDados.h"
#include "dialogs/gui/FormEscalaEtxy.h"
#include "dialogs/NomesTabelaPontos.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "tests/support/DialogosRoteiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>

namespace {

class AreaLocal final : public AreaTransferencia {
public:
    std::string Texto() const override { return texto; }
    void DefineTexto(const std::string& t) override { texto = t; }
    std::string texto;
};

void Grava(QWidget& w, const QString& arquivo)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(arquivo);
    std::cout << arquivo.toStdString() << "\n";
}

// A reservoir of about 40 ha at 700 m widening to 95 ha at 712 m.
TipoSerieBanco CurvaCotaVolume()
{
    TipoSerieBanco s;
    s.Nome = "RESERV1";
    double volume = 0;
    for (int i = 0; i <= 12; ++i) {
        const float cota = 700.0f + static_cast<float>(i);
        if (i > 0) volume += 10000.0 * (40.0 + 4.6 * (i - 0.5));
        s.X.push_back(cota);
        s.Y.push_back(static_cast<float>(volume));
    }
    s.NumPontos = static_cast<int16_t>(s.X.size());
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString destino = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QStringLiteral("/tmp");
    QTemporaryDir temporaria;
    DiretorioDados = temporaria.path().toStdString() + "/";
    SeparadorDecimal = ",";
    SeparadorLista = ";";
    ControlaBancoSeries(0);
    std::string erro;
    CriaTabelaSeries(*BancoSeriesAberto, "CotaVol", "Nome", erro);
    BancoSeriesAberto->AcrescentaSerie("CotaVol", CurvaCotaVolume(), erro);
    DialogosRoteiroInstalado dialogos;
    AreaLocal area;
    TabelaPontos.Nome = NomeDeTabela("RESERV1");
    TabelaPontos.EscalaAutoX = -1;
    TabelaPontos.EscalaAutoY = -1;
    {
        auto editor = EditorPares::Abre(CaminhoBancoSeries(), "CotaVol",
                                        {"Cota x Volume", "Cota (m)", "Volume (m³)", "Cota x Volume"}, area);
        if (!editor) return 1;
        FormDados janela(*editor);
        Grava(janela, destino + QStringLiteral("/editor_pares.png"));
        janela.resize(900, 560);
        Grava(janela, destino + QStringLiteral("/editor_pares_grande.png"));
        // The scale dialog as the menu opens it, then typed limits on X.
        QTimer::singleShot(0, [&] {
            FormEscalaEtxy* e = janela.Escala();
            e->grab().save(destino + QStringLiteral("/escala_dados.png"));
            e->Eixoxesc(0)->setText(QStringLiteral("700"));
            e->Eixoxesc(1)->setText(QStringLiteral("712"));
            e->Eixoxesc(2)->setText(QStringLiteral("6"));
            e->Eixoyesc(2)->setText(QStringLiteral("5"));
            e->Checky()->setChecked(true);
            e->Okbut(0)->click();
        });
        janela.MostraEscala();
        std::cout << (destino + QStringLiteral("/escala_dados.png")).toStdString() << "\n";
        Grava(janela, destino + QStringLiteral("/editor_pares_reescalado.png"));
        editor->Cancela();
    }
    {
        TipoSerieBanco descarga;
        descarga.Nome = "LIMODESC";
        descarga.X = {700, 701, 702.5f, 704};
        descarga.Y = {0, 1.5f, 6.2f, 14};
        descarga.NumPontos = 4;
        BancoSeriesAberto->CriaTabela("CotaDesc", erro);
        BancoSeriesAberto->AcrescentaSerie("CotaDesc", descarga, erro);
        TabelaPontos.Nome = NomeDeTabela("LIMODESC");
        TabelaPontos.EscalaAutoX = 0;
        TabelaPontos.EscalaAutoY = 0;
        auto editor = EditorPares::Abre(CaminhoBancoSeries(), "CotaDesc",
                                        {"Cota x Descarga", "Cota (m)", "Descarga (m³/s)", "Cota x Descarga"}, area);
        if (!editor) return 1;
        FormDados janela(*editor);
        Grava(janela, destino + QStringLiteral("/editor_pares_sem_limites.png"));
        editor->Cancela();
    }
    {
        // A reservoir's stage-volume curve as the example network stores it:
        // limits at the data's extents, which the axes follow; the first
        // volume edited to 5.
        TipoSerieBanco limovol;
        limovol.Nome = "LIMOVOL";
        limovol.X = {782, 783, 784, 785, 786, 787, 788, 789};
        limovol.Y = {0, 20000, 50000, 90000, 140000, 200000, 270000, 350000};
        limovol.NumPontos = 8;
        limovol.Xmin = 782;
        limovol.Xmax = 789;
        limovol.Ymax = 350000;
        BancoSeriesAberto->AcrescentaSerie("CotaVol", limovol, erro);
        TabelaPontos.Nome = NomeDeTabela("LIMOVOL");
        auto editor = EditorPares::Abre(CaminhoBancoSeries(), "CotaVol",
                                        {"Cota x Volume", "Cota (m)", "Volume (m³)", "Cota x Volume"}, area);
        if (!editor) return 1;
        {
            FormDados janela(*editor);
            Grava(janela, destino + QStringLiteral("/editor_pares_limovol.png"));
        }
        editor->DefineTextoCelula(1, 2, "5");
        editor->FimEdicaoCelula(1, 2, true);
        FormDados janela(*editor);
        janela.resize(900, 560);
        Grava(janela, destino + QStringLiteral("/editor_pares_limovol_editado.png"));
        editor->Cancela();
    }
    ControlaBancoSeries(2);
    return 0;
}
