#include "engine/writers/procurement/classifiers.h"

#include "engine/layouts/entries.h"
#include "engine/siap/value_format.h"

#include <array>
#include <span>

namespace zumar::engine::compras {

namespace {

using layouts::before;
using layouts::from;
using layouts::kEveryYear;
using layouts::only;

// Holds when the text has every keyword of `contem` and none of `exclui` (null: unused).
struct Regra {
    std::array<const char*, 2> contem;
    std::array<const char*, 2> exclui;
    const char* codigo;
    layouts::Years anos = kEveryYear;
};

QString comoEscrita(const QString& palavra)
{
    return palavra;
}

// `forma` gives the keyword the form of the text it is looked for in.
bool vale(const Regra& regra, const QString& texto, QString (*forma)(const QString&))
{
    for (const char* palavra : regra.contem)
        if (palavra && !texto.contains(forma(QString::fromUtf8(palavra))))
            return false;
    for (const char* palavra : regra.exclui)
        if (palavra && texto.contains(forma(QString::fromUtf8(palavra))))
            return false;
    return true;
}

// The code of the first rule of the year that holds in `texto` as given.
QString primeiraNoTexto(std::span<const Regra> regras, const QString& texto, int anoLayout,
                        QString (*forma)(const QString&) = comoEscrita)
{
    for (const Regra& regra : regras)
        if ((regra.anos & only(anoLayout)) && vale(regra, texto, forma))
            return QLatin1String(regra.codigo);
    return {};
}

QString primeira(std::span<const Regra> regras, const QString& texto, int anoLayout = 2026)
{
    return primeiraNoTexto(regras, normaliza(texto), anoLayout);
}

const Regra kObra[] = {
    {{"OBRA"}, {}, "1"},
    {{}, {}, "2"},
};

// "FORNECECIMENTO" and "COCESSAO" are the keywords as the court's rules spell them.
const Regra kNaturezaLicitacao[] = {
    {{"AQUISI"}, {}, "3"},
    {{"COMPRA"}, {}, "3"},
    {{"FORNECECIMENTO"}, {}, "3"},
    {{"LOCACAO", "IMOVEL"}, {}, "5"},
    {{"LOCACAO"}, {"IMOVEL"}, "9"},
    {{"SERVICO"}, {}, "5"},
    {{"COCESSAO"}, {}, "6"},
    {{"PERMISSAO"}, {}, "7"},
    {{"ALIENACAO"}, {}, "8"},
    {{"PARCERIA"}, {}, "10"},
    {{}, {}, "3"},
};

const Regra kNaturezaContratacao[] = {
    {{"AQUISI"}, {}, "3"},
    {{"COMPRA"}, {}, "3"},
    {{"FORNECECIMENTO"}, {}, "3"},
    {{"SERVICO"}, {}, "4"},
    {{"LOCACAO"}, {"IMOVEL"}, "5"},
    {{"ALIENACAO"}, {}, "6"},
    {{}, {}, "3"},
};

// "INTEGRAL" comes before "INTEGRADA" and "SEMI-INTEGRADA" before "INTEGRADA".
const Regra kRegime[] = {
    {{"GLOBAL"}, {}, "1"},
    {{"UNIT"}, {}, "2"},
    {{"INTEGRAL"}, {}, "3"},
    {{"DIRETA"}, {}, "5", before(2026)},
    {{"TAREFA"}, {}, "4"},
    {{"SEMI-INTEGRADA"}, {}, "7", from(2025)},
    {{"INTEGRADA"}, {}, "6", from(2025)},
};

const Regra kNaturezaObra[] = {
    {{"REFORMA"}, {"CONSTRUCAO"}, "1"},
    {{}, {"REFORMA", "CONSTRUCAO"}, "2"},
    {{"AMPLIACAO"}, {}, "3"},
    {{"FABRICACAO"}, {}, "4"},
    {{"RECUPERACAO"}, {}, "5"},
    {{"REFORMA", "CONSTRUCAO"}, {}, "6"},
    {{"SERVICO"}, {}, "7"},
};

// The tender's modality, in the order of the court's rules; no keyword, no code. The court's
// keywords, accents and all, are tried on the stored text in capitals first; their accent-free
// forms only where none of them is there, so a text keeps the code the court's rules give it.
const Regra kModalidade[] = {
    {{"CONVITE"}, {}, "1", before(2026)},
    {{"CONCURSO"}, {}, "2"},
    {{"CREDENCIA"}, {}, "3", before(2026)},
    {{"TOMADA DE PREÇOS"}, {}, "4", before(2026)},
    {{"CONCORRE"}, {}, "5"},
    {{"PREGÃO PRESENCIAL"}, {}, "6"},
    {{"PREGÃO ELETRÔNICO"}, {}, "7"},
    {{"LEILÃO"}, {}, "8"},
};

} // namespace

QString normaliza(const QString& texto)
{
    return siap::removeAcentos(texto).toUpper();
}

QString naturezaObjetoLicitacao(const QString& objeto, bool obra)
{
    return primeira(obra ? std::span<const Regra>(kObra) : kNaturezaLicitacao, objeto);
}

QString naturezaObjetoContratacao(const QString& objeto, bool obra)
{
    return primeira(obra ? std::span<const Regra>(kObra) : kNaturezaContratacao, objeto);
}

QString regimeExecucaoObra(const QString& execucao, int anoLayout)
{
    return primeira(kRegime, execucao, anoLayout);
}

QString modalidadeLicitacao(const QString& modalidade, int anoLayout)
{
    const QString codigo = primeiraNoTexto(kModalidade, modalidade.toUpper(), anoLayout);
    return codigo.isEmpty() ? primeiraNoTexto(kModalidade, normaliza(modalidade), anoLayout, normaliza) : codigo;
}

QString naturezaObra(const QString& objeto)
{
    return primeira(kNaturezaObra, objeto);
}

QString agrupamento(const QString& criterio)
{
    return normaliza(criterio).contains(u"GLOBAL"_qs) ? u"2"_qs : u"1"_qs;
}

QString modalidadeAdesao(const QString& modalidade)
{
    return normaliza(modalidade).contains(u"CONC"_qs) ? u"1"_qs : u"2"_qs;
}

QString formaPregao(const QString& modalidade)
{
    return normaliza(modalidade).contains(u"PRESENC"_qs) ? u"1"_qs : u"2"_qs;
}

} // namespace zumar::engine::compras
