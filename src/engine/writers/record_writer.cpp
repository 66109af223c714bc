#include "engine/writers/record_writer.h"

#include "core/data/data_set.h"
#include "core/data/error.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"

#include <algorithm>
#include <vector>

namespace zumar::engine {

namespace {

// A value the notation refused while geraRegistros fills a record.
struct ValorRecusado {
    QString elemento;
    QString valor;
    QString motivo;
};

// Set by geraRegistros while a record is filled; everything runs on the interface thread.
std::vector<ValorRecusado>* g_recusados = nullptr;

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

// The record is named by the first column of its query, its key in every writer.
void registraRecusados(MotorGerador& motor, std::vector<ValorRecusado>& recusados)
{
    const data::DataSet& linha = motor.CdsGeral;
    for (const ValorRecusado& r : recusados)
        motor.gravaErro(u"E"_qs,
                        u"Valor inválido em %1 (%2) do registro %3 %4: %5"_qs.arg(
                            r.elemento, r.valor, linha.fields().front().name, linha.text(0), r.motivo),
                        u"Corrija o valor no cadastro de origem e gere o arquivo novamente!"_qs);
    recusados.clear();
}

} // namespace

void preencheCampos(layouts::RecordTable& tabela, std::span<const Campo> campos, const data::DataSet& linha,
                    int anoLayout)
{
    for (const Campo& campo : campos) {
        if (!(campo.anos & layouts::only(anoLayout)))
            continue;
        QString valor;
        try {
            valor = valorDoCampo(campo, linha, anoLayout);
        } catch (const Error& e) {
            if (!g_recusados)
                throw;
            g_recusados->push_back({QLatin1String(campo.elemento), linha.text(QLatin1String(campo.coluna)), e.message()});
        }
        tabela.setField(QLatin1String(campo.elemento), valor);
    }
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
    std::vector<ValorRecusado> recusados;
    while (!motor.CdsGeral.eof()) {
        if (!opcoes.aceita || opcoes.aceita(motor.CdsGeral)) {
            tabela.append();
            g_recusados = &recusados;
            try {
                preenche(tabela, motor.CdsGeral);
            } catch (...) {
                g_recusados = nullptr;
                throw;
            }
            g_recusados = nullptr;
            tabela.post();
            registraRecusados(motor, recusados);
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

QString inteiroDoTexto(const QString& expressao)
{
    return u"CASE WHEN trim("_qs + expressao + u") SIMILAR TO '[0-9]{1,9}' THEN CAST(trim("_qs + expressao
        + u") AS INTEGER) END"_qs;
}

bool soDigitos(const QString& codigo)
{
    return std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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
