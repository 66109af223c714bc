/*
 * Turns an asset's name and account, and a movement's kind and attributes, into codes by way of
 * two ordered rule tables. Both searches stop at the first rule that fits, so the order of the
 * rows is part of the logic and a new row can change the result for input that an older one used
 * to catch. Input that fits no rule gives an empty string, which the caller has to expect.
 */
#include "engine/writers/accounting/asset_maps.h"

#include "core/data/format_settings.h"
#include "core/helpers.h"
#include "engine/siap/value_format.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace zumar::engine {

namespace {

// One nature rule: it gives `codigo` either for the exact account or for a name that contains the
// keyword. Several rules may share a code, as both "26" rows do.
struct RegraNatureza {
    const char* conta;
    const char* palavra;
    const char* codigo;
};

// Tried in order; a keyword of an earlier rule wins over the account of a later one, so
// "123110199" of rule 37 is reached only by its keyword.
const RegraNatureza kNaturezas[] = {
    {"123110505", "AERONAVE", "1"},
    {"123110101", "Aparelhos de Medição e Orientação", "2"},
    {"123110102", "Aparelhos e Equipamentos de Comunicação", "3"},
    {"123110103", "APARELHOS, EQUIPAMENTOS E UTENSÍLIOS MÉDICOS, ODONTOLÓGICOS, LABORATORIAIS E HOSPITALARES", "4"},
    {"123110104", "Aparelhos e Equipamentos para Esportes e Diversões", "5"},
    {"123110301", "Aparelhos e Utensílios Domésticos", "6"},
    {"123110900", "Armamentos", "7"},
    {"123110402", "Coleções e Materiais Bibliográficos", "8"},
    {"123110403", "Discotecas e Filmotecas", "9"},
    {"123110506", "Embarcações", "10"},
    {"123110117", "EQUIPAMENTOS DE MANOBRAS E PATRULHAMENTO", "11"},
    {"123110105", "EQUIPAMENTO DE PROTEÇÃO, SEGURANÇA E SOCORRO", "12"},
    {"123110404", "Instrumentos Musicais e Artísticos", "13"},
    {"123110106", "MÁQUINAS E EQUIPAMENTOS INDUSTRIAIS", "14"},
    {"123110107", "Máquinas e Equipamentos Energéticos", "15"},
    {"123110108", "Máquinas e Equipamentos Gráficos", "16"},
    {"123110405", "Áudio, Vídeo e Foto", "17"},
    {"123110199", "Outras Máquinas, Aparelhos, Equipamentos e Ferramentas", "18"},
    {"123110201", "Equipamentos de Processamento de Dados", "19"},
    {"123110302", "Escritório", "20"},
    {"123110109", "Oficina", "21"},
    {"123110121", "hidraulico", "22"},
    {"123110120", "Rodoviário", "23"},
    {"123110303", "Mobiliário em Geral", "24"},
    {"123110406", "OBRAS DE ARTE", "25"},
    {"123110110", "montaria", "26"},
    {"123111000", "semovente", "26"},
    {"123110501", "VEÍCULOS EM GERAL", "27"},
    {"123110502", "ferroviario", "28"},
    {"123219903", "MATERIAIS TEMPORARIAMENTE SEPARADOS DE IMÓVEIS", "29"},
    {"123110503", "VEÍCULOS DE TRAÇÃO MECÂNICA", "30"},
    {"123110115", "EQUIPAMENTOS, PEÇAS E ACESSÓRIOS DE PROTEÇÃO AO VOO", "31"},
    {"123110112", "Acessórios para Automóveis", "32"},
    {"123110116", "Equipamentos de Mergulho e Salvamento", "33"},
    {"123110113", "Equipamentos, Peças e Acessórios Marítimos", "34"},
    {"123110118", "EQUIPAMENTOS DE PROTEÇÃO E VIGILÂNCIA AMBIENTAL", "35"},
    {"123110199", "sobressalentes", "36"},
    {"123119999", "OUTROS BENS MÓVEIS", "37"},
    {"123210104", "TERRENOS/GLEBAS", "38"},
    {"123210413", "TERRENOS", "38"},
    {"123210101", "IMÓVEIS RESIDENCIAIS", "39"},
    {"123210102", "IMÓVEIS COMERCIAIS", "39"},
    {"123210103", "EDIFÍCIOS", "39"},
    {"124110100", "Software", "40"},
    {"124210100", "Patente", "41"},
    {"123210110", "Parque", "42"},
    {"123210502", "praca", "42"},
    {"123210501", "rua", "43"},
    {"123210503", "estrada", "43"},
    {"123210504", "Pontes", "44"},
    {"123210505", "viaduto", "44"},
    {"123210599", "povo", "45"},
    {"123210700", "INSTALAÇÕES", "46"},
    {"123210198", "USO ESPECIAL", "47"},
    {"123210499", "BENS DOMINICAIS", "48"},
};

// Names and keywords both pass through here, so case and accents don't count: the keyword
// "hidraulico" is found in "Macaco Hidráulico".
QString convertido(const QString& texto)
{
    return siap::removeAcentos(texto.toUpper());
}

// A condition on the movement or its asset; the first that holds in its kind's group gives the code.
enum class Teste { Sempre, Propriedade, Origem, Positivo, Negativo, DepreciacaoNaoS, Utilizacao, Natureza };

struct RegraMovimento {
    const char* tipos;   // the kind letters of the group, blank-separated
    Teste teste;
    const char* valor;   // what Propriedade, Origem, Utilizacao and Natureza compare with
    const char* codigo;
};

// Within a group the narrow tests come first and Sempre closes it as the fallback; a row placed
// after Sempre would never be reached. For kind "B", property type "2" gives "36" even when the
// origin is "D"; with another property type, origin "D" gives "13", and an origin that is neither
// "D" nor "P" gives "10".
const RegraMovimento kMovimentos[] = {
    {"A", Teste::Propriedade, "1", "2"},
    {"A", Teste::Sempre, nullptr, "6"},
    {"B", Teste::Propriedade, "2", "36"},
    {"B", Teste::Origem, "D", "13"},
    {"B", Teste::Origem, "P", "15"},
    {"B", Teste::Sempre, nullptr, "10"},
    {"T P", Teste::Positivo, nullptr, "8"},
    {"T P", Teste::Negativo, nullptr, "9"},
    {"T P", Teste::Sempre, nullptr, "17"},
    {"R", Teste::DepreciacaoNaoS, nullptr, "17"},
    {"R", Teste::Utilizacao, "1", "24"},
    {"R", Teste::Utilizacao, "2", "22"},
    {"R", Teste::Utilizacao, "3", "23"},
    {"R", Teste::Natureza, "1", "18"},
    {"R", Teste::Sempre, nullptr, "17"},
};

double valorArredondado(const QString& valor)
{
    const QString texto = QString(valor).replace(FormatSettings::current().decimalSeparator, u'.');
    return arredonda(texto.toDouble(), 2);
}

} // namespace

// The account sets how far the keyword search goes. A name holding "AERONAVE" with account
// 123110503 gives "1", because that keyword stands before the account's rule; with account
// 123110505, the first rule, no keyword is tried at all.
QString codigoNaturezaBem(const QString& nome, const QString& conta)
{
    // The keywords converted once: a large register tries dozens of them per asset.
    static const std::vector<QString> palavras = [] {
        std::vector<QString> convertidas;
        // Filled in table order, since palavras[i] must belong to kNaturezas[i].
        for (const RegraNatureza& regra : kNaturezas)
            convertidas.push_back(convertido(QString::fromUtf8(regra.palavra)));
        return convertidas;
    }();
    // The first rule of each account: the rules before it can only win by their keyword.
    static const QHash<QString, std::size_t> primeiraDaConta = [] {
        QHash<QString, std::size_t> contas;
        // A repeated account keeps its first index: 123110199 leads to code "18", not "36".
        for (std::size_t i = 0; i < std::size(kNaturezas); ++i)
            if (!contas.contains(QLatin1String(kNaturezas[i].conta)))
                contas.insert(QLatin1String(kNaturezas[i].conta), i);
        return contas;
    }();
    const QString nomeConvertido = convertido(nome);
    // An unknown account gives the table's size, one past the last index, which opens all keywords
    // to the search.
    const std::size_t daConta = primeiraDaConta.value(somenteNumeros(conta), std::size(kNaturezas));
    // The account's own rule is left out, as its code is the answer anyway. With an unknown
    // account, "Mobiliário de Escritório" stops at "Escritório" and gives "20".
    for (std::size_t i = 0; i < daConta; ++i)
        if (nomeConvertido.contains(palavras[i]))
            return QLatin1String(kNaturezas[i].codigo);
    return daConta < std::size(kNaturezas) ? QLatin1String(kNaturezas[daConta].codigo) : QString();
}

// Finds the first row whose group holds the kind and whose test is met. Kind "R" with
// `depreciacao` other than "S", empty included, gives "17" before the use or nature is looked at;
// with "S" and use type "2" it gives "22".
QString codigoTipoMovimentacaoBem(const QString& origem, const QString& tipo, const QString& depreciacao,
                                  const ClassesDoBem& classes, const QString& valor)
{
    // Kinds "T" and "P" are compared trimmed, the others exactly; a lower-case letter is no kind.
    // Read in place: a large register tries a dozen groups per movement.
    const auto doGrupo = [&](const char* tipos) {
        const QLatin1String grupo(tipos);
        if (!grupo.contains(u' '))
            return tipo == grupo;
        const QString aparado = tipo.trimmed();
        // For "T P" the passes compare "T" from 0 and "P" from 2; the next start, 4, is past the
        // size of 3 and ends the loop.
        for (qsizetype inicio = 0; inicio <= grupo.size();) {
            const qsizetype espaco = grupo.indexOf(u' ', inicio);
            const qsizetype fim = espaco < 0 ? grupo.size() : espaco;
            if (aparado == grupo.sliced(inicio, fim - inicio))
                return true;
            inicio = fim + 1;
        }
        return false;
    };
    const auto vale = [&](const RegraMovimento& regra) {
        const QLatin1String esperado(regra.valor ? regra.valor : "");
        switch (regra.teste) {
        case Teste::Sempre: return true;
        case Teste::Propriedade: return classes.tipoPropriedade == esperado;
        case Teste::Origem: return origem == esperado;
        // Rounding comes before the sign: an amount of 0.004 counts as zero, fails both sign tests
        // and falls to "17".
        case Teste::Positivo: return valorArredondado(valor) > 0;
        case Teste::Negativo: return valorArredondado(valor) < 0;
        case Teste::DepreciacaoNaoS: return depreciacao != u"S";
        case Teste::Utilizacao: return classes.tipoUtilizacao == esperado;
        case Teste::Natureza: return classes.naturezaBem == esperado;
        }
        return false;
    };
    const auto regra = std::find_if(std::begin(kMovimentos), std::end(kMovimentos),
                                    [&](const RegraMovimento& r) { return doGrupo(r.tipos) && vale(r); });
    return regra == std::end(kMovimentos) ? QString() : QLatin1String(regra->codigo);
}

} // namespace zumar::engine
