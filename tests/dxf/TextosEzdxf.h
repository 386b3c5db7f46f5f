#pragma once
// The plan export's file read back by an independent reader (ezdxf), for
// tests that compare what was written with what a run gave.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The texts of one layer, in file order, as ezdxf reads the file.
inline std::vector<std::string> TextosLidosPeloEzdxf(const std::string& arquivo, const QString& layer)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(DROX_PASTA_TESTE_DXF "/le_planta_dxf.py"), QString::fromStdString(arquivo)});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return {};
    }
    const QJsonObject lido = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(lido[QLatin1String("erros")].toInt(-1), 0);
    std::vector<std::string> textos;
    for (const QJsonValue& v : lido[QLatin1String("entidades")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QLatin1String("tipo")].toString() == QLatin1String("TEXT") && e[QLatin1String("layer")].toString() == layer)
            textos.push_back(e[QLatin1String("texto")].toString().toStdString());
    }
    return textos;
}
