#include "engine/writers/record_writer.h"

#include "core/data/data_set.h"
#include "core/data/error.h"
#include "core/data/format_settings.h"
#include "core/helpers.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"

#include <algorithm>
#include <memory>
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

// Where each entry of a field map reads and writes: its column in the query (-1 for a
// constant) and its element in the record, or -2 for an entry the layout year lacks.
struct Posicao {
    int coluna = -1;
    int elemento = -1;
};
constexpr int kForaDoAno = -2;

// The positions of the maps used for the current file, found on its first row: geraRegistros
// sets this while its file is written (query and table stay the same until it returns).
struct MapaResolvido {
    const Campo* campos;
    const data::DataSet* linha;
    const layouts::RecordTable* tabela;
    std::vector<Posicao> posicoes;
};
std::vector<MapaResolvido>* g_mapas = nullptr;

std::vector<Posicao> resolve(const layouts::RecordTable& tabela, std::span<const Campo> campos,
                             const data::DataSet& linha, int anoLayout)
{
    std::vector<Posicao> posicoes(campos.size());
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const Campo& campo = campos[i];
        if (!(campo.anos & layouts::only(anoLayout))) {
            posicoes[i].elemento = kForaDoAno;
            continue;
        }
        if (campo.formato != Formato::Constante)
            posicoes[i].coluna = linha.fieldIndexOrThrow(QLatin1String(campo.coluna));
        posicoes[i].elemento = tabela.fieldIndex(QLatin1String(campo.elemento));
    }
    return posicoes;
}

const std::vector<Posicao>& posicoesDe(const layouts::RecordTable& tabela, std::span<const Campo> campos,
                                       const data::DataSet& linha, int anoLayout, std::vector<Posicao>& local)
{
    if (!g_mapas) {
        local = resolve(tabela, campos, linha, anoLayout);
        return local;
    }
    for (const MapaResolvido& mapa : *g_mapas)
        if (mapa.campos == campos.data() && mapa.linha == &linha && mapa.tabela == &tabela)
            return mapa.posicoes;
    g_mapas->push_back({campos.data(), &linha, &tabela, resolve(tabela, campos, linha, anoLayout)});
    return g_mapas->back().posicoes;
}

// Dates and amounts read typed go straight to the notation; the rest through their text, as
// formataCampo takes it. A date skips the text only where the short date format is the one
// whose text reads back every date.
QString valorDoCampo(const Campo& campo, int coluna, const data::DataSet& linha, int anoLayout)
{
    const auto formata = [&](const char* tipo) {
        return siap::formataCampo(QLatin1String(tipo), campo.tamanho, linha.text(coluna), anoLayout);
    };
    switch (campo.formato) {
    case Formato::Lido: return linha.text(coluna);
    case Formato::Data: {
        const QVariant valor = linha.value(coluna);
        if (valor.typeId() == QMetaType::QDate && FormatSettings::current().shortDateFormat == u"dd/MM/yyyy")
            return siap::formataData(valor.toDate());
        return formata("D");
    }
    case Formato::Valor: {
        const QVariant valor = linha.value(coluna);
        if (valor.typeId() == qMetaTypeId<Decimal>())
            return siap::formataValor(valor.value<Decimal>(), campo.tamanho);
        if (valor.typeId() == QMetaType::LongLong)
            return siap::formataValor(Decimal{valor.toLongLong(), 0}, campo.tamanho);
        return formata("V");
    }
    case Formato::ValorArredondado: return formata("VR");
    case Formato::Texto: return formata("S");
    case Formato::Inteiro: return formata("I");
    case Formato::Digitos: return somenteNumeros(linha.text(coluna));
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
    std::vector<Posicao> local;
    const std::vector<Posicao>& posicoes = posicoesDe(tabela, campos, linha, anoLayout, local);
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const Campo& campo = campos[i];
        const Posicao posicao = posicoes[i];
        if (posicao.elemento == kForaDoAno)
            continue;
        QString valor;
        try {
            valor = valorDoCampo(campo, posicao.coluna, linha, anoLayout);
        } catch (const Error& e) {
            if (!g_recusados)
                throw;
            g_recusados->push_back({QLatin1String(campo.elemento), linha.text(posicao.coluna), e.message()});
        }
        if (posicao.elemento < 0)
            tabela.setField(QLatin1String(campo.elemento), valor);   // throws, naming the element
        else
            tabela.setField(posicao.elemento, valor);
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
    motor.gravaAoPostar(tabela, motor.Tipo_Arq, arquivo);
    // Whatever way the writer leaves (cancel, error), an unfinished file is dropped.
    const std::unique_ptr<MotorGerador, void (*)(MotorGerador*)> encerra(
        &motor, [](MotorGerador* m) { m->encerraGravacaoContinua(); });
    motor.abreConsulta(sql, true);
    if (opcoes.soEstaConsultaNoEco)
        motor.substituiEcoSql(sql);
    std::vector<ValorRecusado> recusados;
    std::vector<MapaResolvido> mapas;
    while (!motor.CdsGeral.eof()) {
        if (!opcoes.aceita || opcoes.aceita(motor.CdsGeral)) {
            tabela.append();
            g_recusados = &recusados;
            g_mapas = &mapas;
            try {
                preenche(tabela, motor.CdsGeral);
            } catch (...) {
                g_recusados = nullptr;
                g_mapas = nullptr;
                throw;
            }
            g_recusados = nullptr;
            g_mapas = nullptr;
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

QString ordemDecidida(std::initializer_list<int> primeiras, int colunas)
{
    QStringList lista;
    for (int coluna : primeiras)
        lista << QString::number(coluna);
    for (int i = 1; i <= colunas; ++i)
        if (std::find(primeiras.begin(), primeiras.end(), i) == primeiras.end())
            lista << QString::number(i);
    return u"order by "_qs + lista.join(u',');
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
