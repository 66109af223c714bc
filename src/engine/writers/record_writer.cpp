#include "engine/writers/record_writer.h"

#include "core/data/data_set.h"
#include "core/data/error.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"

namespace zumar::engine {

namespace {

QString valorDoCampo(const Campo& campo, const data::DataSet& linha, int anoLayout)
{
    const auto formata = [&](const char* tipo) {
        return siap::formataCampo(QLatin1String(tipo), campo.tamanho, linha.text(QLatin1String(campo.coluna)),
                                  anoLayout);
    };
    switch (campo.formato) {
    case Formato::Lido: return linha.text(QLatin1String(campo.coluna));
    case Formato::Data: return formata("D");
    case Formato::Valor: return formata("V");
    case Formato::ValorArredondado: return formata("VR");
    case Formato::Texto: return formata("S");
    case Formato::Inteiro: return formata("I");
    case Formato::Digitos: return somenteNumeros(linha.text(QLatin1String(campo.coluna)));
    case Formato::Constante: return QLatin1String(campo.coluna);
    }
    return {};
}

} // namespace

void preencheCampos(layouts::RecordTable& tabela, std::span<const Campo> campos, const data::DataSet& linha,
                    int anoLayout)
{
    for (const Campo& campo : campos)
        if (campo.anos & layouts::only(anoLayout))
            tabela.setField(QLatin1String(campo.elemento), valorDoCampo(campo, linha, anoLayout));
}

void geraRegistros(MotorGerador& motor, const QString& registro, const QString& sql, const PreencheRegistro& preenche,
                   const OpcoesArquivo& opcoes)
{
    const QString arquivo = opcoes.arquivo.isEmpty() ? registro + u".xml"_qs : opcoes.arquivo;
    if (!motor.iniciaArquivo(motor.Tipo_Arq, arquivo))
        return;
    layouts::RecordTable& tabela = motor._dmACP.table(registro);
    tabela.clear();
    motor.abreConsulta(sql, true);
    while (!motor.CdsGeral.eof()) {
        if (!opcoes.aceita || opcoes.aceita(motor.CdsGeral)) {
            tabela.append();
            preenche(tabela, motor.CdsGeral);
            tabela.post();
        }
        motor.proximoRegistro();
        if (motor.Cancelar)
            return;
    }
    motor.finalizaArquivo(motor.Tipo_Arq, arquivo, tabela, tabela.rowCount());
}

QStringList trechosDoAno(std::span<const TrechoSql> trechos, int anoLayout)
{
    QStringList lista;
    for (const TrechoSql& trecho : trechos)
        if (trecho.anos & layouts::only(anoLayout))
            lista << trecho.texto;
    return lista;
}

QString agrupaPelas(int colunas)
{
    QStringList ordinais;
    for (int i = 1; i <= colunas; ++i)
        ordinais << QString::number(i);
    return u"group by "_qs + ordinais.join(u',') + u' ';
}

QString numeroSql(const QString& valor)
{
    bool ok = false;
    const qlonglong numero = valor.trimmed().toLongLong(&ok, 10);
    if (!ok)
        throw Error(u"'"_qs + valor + u"' não é um valor inteiro válido."_qs);
    return QString::number(numero);
}

QString textoSql(const QString& valor)
{
    return u'\'' + QString(valor).replace(u'\'', u"''"_qs) + u'\'';
}

} // namespace zumar::engine
