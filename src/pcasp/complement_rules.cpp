/*
 * Decides which complement codes a source of funds may carry, both for the full rules and for a
 * picker that knows less. Each entry point reduces its inputs to one Fonte, then runs a series of
 * year and code tests that append to an Oferta, which looks up the text of a code and keeps the
 * order of the calls. The tests only add, so their order is the order shown and one code can
 * appear twice. The closing call to fim compares the count with the number of opening entries and
 * so sets ofereceu.
 */
#include "pcasp/complement_rules.h"

#include "core/helpers.h"
#include "pcasp/rule_text.h"

#include <array>

namespace zumar::pcasp {

namespace {

// Plan codes have a short text used before 2022; 3211 has a text of its own in the revenue rules.
enum class Texto { Longo, Curto, Receita };

// One wording of one code. The pair of codigo and variante is the key; textoDe takes the first
// match, so a second row with the same pair would have no effect.
struct TextoComplemento {
    const char* codigo;
    Texto variante;
    const char* texto;
};

// The texts are UTF-8 and repeat the code in front, so a new row carries it twice. Short texts
// exist just for 1111, 1121, 1123, 2111, 2121 and 2123.
const TextoComplemento kTextos[] = {
    {"0000", Texto::Longo, "0000-Não se Aplica"},
    {"1001", Texto::Longo, "1001-Identificação das despesas com manutenção e desenvolvimento do ensino"},
    {"1002", Texto::Longo, "1002-Identificação das despesas com ações e serviços públicos de saúde"},
    {"1010", Texto::Longo, "1010-Identificação das despesas custeadas com os recursos decorrentes da postergação do pgto. da dívida com a União em razão de calamidade pública."},
    {"1070", Texto::Longo, "1070-Identificação do percentual aplicado no pagamento da remuneração dos profissionais da educação básica em efetivo exercício"},
    {"1071", Texto::Longo, "1071-Identificação do percentual aplicado na criação de matrículas em tempo integral na educação básica em efetivo exercício"},
    {"1072", Texto::Longo, "1072-Identificação do percentual aplicado simultaneamente na remuneração dos profissionais da educação básica em efetivo exercício e na criação de matrículas em tempo integral na educação básica"},
    {"1111", Texto::Longo, "1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)"},
    {"1111", Texto::Curto, "1111-Plano Previdênciario - Poder Executivo"},
    {"1121", Texto::Longo, "1121-Benefícios previdenciários - Poder Legislativo – Fundo em Capitalização (Plano Previdenciário)"},
    {"1121", Texto::Curto, "1121-Plano Previdênciario - Poder Legislativo"},
    {"1122", Texto::Longo, "1122-Benefícios previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano Previdenciário)"},
    {"1123", Texto::Longo, "1123-Benefícios previdenciários - Tribunal de Contas dos Municípios – Fundo em Capitalização (Plano Previdenciário)"},
    {"1123", Texto::Curto, "1123-Plano Previdênciario - Tribunal de Contas dos Municípios"},
    {"1124", Texto::Longo, "1124-Benefícios previdenciários - Ministério Público de Contas – Fundo em Capitalização (Plano Previdenciário)"},
    {"1125", Texto::Longo, "1125-Benefícios previdenciários - Ministério Público de Contas dos Municípios – Fundo em Capitalização (Plano Previdenciário)"},
    {"1131", Texto::Longo, "1131-Benefícios previdenciários - Tribunal de Justiça – Fundo em Capitalização (Plano Previdenciário)"},
    {"1132", Texto::Longo, "1132-Benefícios previdenciários - Tribunal de Justiça Militar – Fundo em Capitalização (Plano Previdenciário)"},
    {"1141", Texto::Longo, "1141-Benefícios previdenciários - Ministério Público – Fundo em Capitalização (Plano Previdenciário)"},
    {"1151", Texto::Longo, "1151-Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano Previdenciário)"},
    {"2111", Texto::Longo, "2111-Benefícios previdenciários - Poder Executivo - Fundo em Repartição (Plano Financeiro)"},
    {"2111", Texto::Curto, "2111-Plano Financeiro - Poder Executivo"},
    {"2121", Texto::Longo, "2121-Benefícios previdenciários - Poder Legislativo - Fundo em Repartição (Plano Financeiro)"},
    {"2121", Texto::Curto, "2121-Plano Financeiro - Poder Legislativo"},
    {"2122", Texto::Longo, "2122-Benefícios previdenciários - Tribunal de Contas - Fundo em Repartição (Plano Financeiro)"},
    {"2123", Texto::Longo, "2123-Benefícios previdenciários - Tribunal de Contas dos Municípios - Fundo em Repartição (Plano Financeiro)"},
    {"2123", Texto::Curto, "2123-Plano Financeiro - Tribunal de Contas dos Municípios"},
    {"2124", Texto::Longo, "2124-Benefícios previdenciários - Ministério Público de Contas - Fundo em Repartição (Plano Financeiro)"},
    {"2125", Texto::Longo, "2125-Benefícios previdenciários - Ministério Público de Contas dos Municípios - Fundo em Repartição (Plano Financeiro)"},
    {"2131", Texto::Longo, "2131-Benefícios previdenciários - Tribunal de Justiça - Fundo em Repartição (Plano Financeiro)"},
    {"2132", Texto::Longo, "2132-Benefícios previdenciários - Tribunal de Justiça Militar - Fundo em Repartição (Plano Financeiro)"},
    {"2141", Texto::Longo, "2141-Benefícios previdenciários - Ministério Público - Fundo em Repartição (Plano Financeiro)"},
    {"2151", Texto::Longo, "2151-Benefícios previdenciários - Defensoria Pública - Fundo em Repartição (Plano Financeiro)"},
    {"2211", Texto::Longo, "2211-Benefícios previdenciários -Militares SPSM."},
    {"2301", Texto::Longo, "2301-Identificação das despesas com implementação e expansão de matrículas da educação profissional técnica de nível médio – Propag"},
    {"2302", Texto::Longo, "2302-Identificação dos investimentos em infraestrutura para universalização do ensino infantil – Propag"},
    {"2303", Texto::Longo, "2303-Identificação dos investimentos em infraestrutura para universalização da educação em tempo integral – Propag"},
    {"2304", Texto::Longo, "2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag "},
    {"2305", Texto::Longo, "2305-Identificação dos investimentos em universidades estaduais – Propag"},
    {"2306", Texto::Longo, "2306-Identificação dos investimentos em saneamento – Propag"},
    {"2307", Texto::Longo, "2307-Identificação dos investimentos em habitação – Propag"},
    {"2308", Texto::Longo, "2308-Identificação dos investimentos em transportes – Propag"},
    {"2309", Texto::Longo, "2309-Identificação dos investimentos em segurança pública – Propag "},
    {"3101", Texto::Longo, "3101-Identificação das transferências da União para enfrentamento à calamidade pública."},
    {"3110", Texto::Longo, "3110-Transf.União Emenda Parlam. individual"},
    {"3111", Texto::Longo, "3111-Transf.União Emenda Parlam. individual-Calamidade Pública"},
    {"3120", Texto::Longo, "3120-Transf.União Emenda Parlam. bancada"},
    {"3121", Texto::Longo, "3121-Transf.União Emenda Parlam. bancada-Calamidade Pública"},
    {"3130", Texto::Longo, "3130-Transf.União Emenda Parlam. comissão"},
    {"3140", Texto::Longo, "3140-Transf.União Emenda Parlam. relator"},
    {"3201", Texto::Longo, "3201-Identificação das transferências do Estado para enfrentamento à calamidade pública."},
    {"3202", Texto::Longo, "3202-Identificação das transferências de municípios e de demais instituições para enfrentamento à calamidade pública."},
    {"3210", Texto::Longo, "3210-Transf.Estados Emenda Parlam. individual"},
    {"3211", Texto::Longo, "3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública"},
    {"3211", Texto::Receita, "3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública"},
    {"3220", Texto::Longo, "3220-Transf.Estados Emenda Parlam. bancada"},
    {"3221", Texto::Longo, "3221-Transf.Estados Emenda Parlam. bancada-Calamidade Pública"},
    {"5001", Texto::Longo, "5001-Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988."},
};

// Looks for the exact pair and does not fall back from a short text to a long one: 1122 asked for
// with Texto::Curto throws although its long text exists.
QString textoDe(const char* codigo, Texto variante)
{
    for (const TextoComplemento& t : kTextos)
        if (qstrcmp(t.codigo, codigo) == 0 && t.variante == variante)
            return QString::fromUtf8(t.texto);
    // The loaders in TPCASP catch this and answer false before filling their target, so a code
    // without a row costs the whole list, not one entry.
    throw std::logic_error(std::string("complemento sem texto: ") + codigo);
}

// Detail parts (characters 2 to 4 of the source) that exclude the amendment groups.
const QStringList kForaUniao = {
    u"500"_qs, u"501"_qs, u"502"_qs, u"718"_qs, u"540"_qs, u"541"_qs, u"542"_qs, u"543"_qs, u"544"_qs, u"545"_qs, u"546"_qs,
    u"550"_qs, u"551"_qs, u"552"_qs, u"553"_qs, u"571"_qs, u"572"_qs, u"574"_qs, u"576"_qs, u"621"_qs, u"622"_qs, u"632"_qs,
    u"633"_qs, u"634"_qs, u"701"_qs, u"702"_qs, u"705"_qs, u"710"_qs, u"748"_qs, u"750"_qs, u"751"_qs, u"753"_qs, u"754"_qs,
    u"755"_qs, u"756"_qs, u"757"_qs, u"758"_qs, u"760"_qs, u"762"_qs, u"800"_qs, u"801"_qs, u"802"_qs, u"803"_qs, u"804"_qs,
    u"860"_qs, u"861"_qs, u"862"_qs, u"869"_qs, u"880"_qs};
// Differs from the list above in both directions: 700 and 706 are barred here but not there, 621
// and 701 there but not here. A new part has to be weighed for each list.
const QStringList kForaEstado = {
    u"500"_qs, u"501"_qs, u"502"_qs, u"718"_qs, u"540"_qs, u"541"_qs, u"542"_qs, u"543"_qs, u"544"_qs, u"545"_qs, u"546"_qs,
    u"550"_qs, u"551"_qs, u"552"_qs, u"553"_qs, u"570"_qs, u"572"_qs, u"574"_qs, u"600"_qs, u"601"_qs, u"602"_qs, u"603"_qs,
    u"604"_qs, u"622"_qs, u"631"_qs, u"633"_qs, u"662"_qs, u"700"_qs, u"702"_qs, u"704"_qs, u"706"_qs, u"707"_qs, u"708"_qs,
    u"709"_qs, u"712"_qs, u"713"_qs, u"714"_qs, u"747"_qs, u"750"_qs, u"751"_qs, u"752"_qs, u"753"_qs, u"755"_qs, u"756"_qs,
    u"757"_qs, u"758"_qs, u"760"_qs, u"762"_qs, u"800"_qs, u"801"_qs, u"802"_qs, u"803"_qs, u"804"_qs, u"860"_qs, u"861"_qs,
    u"862"_qs, u"869"_qs, u"880"_qs, u"898"_qs};

// The expense rules also exclude 722 and 863; the picker then admits 545, 546 and 762 again.
QStringList despesa(QStringList lista)
{
    // The parameter is a copy, so appending to it leaves the shared constants as they are.
    return lista << u"722"_qs << u"863"_qs;
}

QStringList pickList(QStringList lista)
{
    // Starting from the expense list keeps 722 and 863 barred in the picker too. Part 545 gets no
    // amendment groups as an expense, yet gets them in the picker.
    lista = despesa(lista);
    for (const QString& volta : {u"545"_qs, u"546"_qs, u"762"_qs})
        lista.removeAll(volta);
    return lista;
}

// What the rules look at, taken once from the inputs.
struct Fonte {
    int y = 0;
    int e = 0;
    // Only complementosFonte fills these three and the nature. In the picker they stay empty, so a
    // picker rule that compared them with a code would not match.
    QString uf, k, f2;
    // The first character is skipped: 1.540.0000 gives s 15400000, p 540 and p2d 54. p and pd
    // differ once the text holds other characters: A1540 gives p 154 but pd 540.
    QString s, p, pd, p2d;   // the source without points; its detail part; d: of the digits only
    QString n, nd;           // the nature without points; its digits only

    // left returns the whole text when it is shorter than asked, so a nature of 13 just fails a
    // comparison with a longer prefix. The parameter hides the field k here.
    QString nat(int k) const { return n.left(k); }
    QString natDig(int k) const { return nd.left(k); }
};

// Collects entries in call order. textos and valores grow together in um, so one index means the
// same entry in both lists.
class Oferta {
public:
    explicit Oferta(bool longos) : m_plano(longos ? Texto::Longo : Texto::Curto) {}

    void um(const char* codigo, Texto variante = Texto::Longo)
    {
        // The text is looked up before anything is appended; if that throws, neither list has
        // grown.
        m_lista.textos << textoDe(codigo, variante);
        // 0000 is shown in full but stored as 0. Other codes are stored as written.
        m_lista.valores << (qstrcmp(codigo, "0000") == 0 ? u"0"_qs : QString::fromLatin1(codigo));
    }
    void varios(std::initializer_list<const char*> codigos, Texto variante = Texto::Longo)
    {
        for (const char* c : codigos)
            um(c, variante);
    }
    void propag() { varios({"2301", "2302", "2303", "2304", "2305", "2306", "2307", "2308", "2309"}); }
    void uniao(int ano)
    {
        varios({"3110", "3111", "3120", "3121"});
        // A source open to this group gets four entries in 2024 and six in 2025.
        if (ano >= 2025)
            varios({"3130", "3140"});
    }
    // Only the wording of 3211 depends on the caller: revenue passes Texto::Receita, the expense
    // rules and the picker Texto::Longo.
    void estado(Texto textoDe3211)
    {
        um("3210");
        um("3211", textoDe3211);
        varios({"3220", "3221"});
    }
    void planos() { varios({"1111", "1121", "2111", "2121"}, m_plano); }

    int quantos() const { return static_cast<int>(m_lista.valores.size()); }
    // aposAbertura is the number of entries that do not count as an offer. With 0000 alone, 1 > 1
    // is false; once 2211 follows it, 2 > 1 is true. The list is returned either way.
    Complementos fim(int aposAbertura)
    {
        m_lista.ofereceu = quantos() > aposAbertura;
        return m_lista;
    }

private:
    Texto m_plano;
    Complementos m_lista;
};

// The first line takes whole nature groups minus the barred parts; the others name single pairs of
// nature and source, some of which the first turns away. Nature 2411519 with part 621 fails the
// first line because 621 is barred, and passes from 2023 on by its own line.
bool uniaoReceita(const Fonte& f)
{
    return ((umDe(f.nat(3), {"171", "241", "249"}) || f.nat(4) == u"1321") && !kForaUniao.contains(f.p))
        || (f.nat(3) == u"132" && f.p == u"700")
        || (f.y >= 2023 && f.nat(7) == u"2411519" && f.p == u"621")
        || (f.y >= 2023 && umDe(f.nat(7), {"1321020", "1321010"}) && f.p == u"706")
        || (f.y >= 2023 && f.nat(7) == u"1321010" && f.p == u"660")
        || (f.y >= 2025 && f.nat(6) == u"192299" && f.p == u"600")
        || (f.y >= 2025 && f.uf == u"MS" && f.nat(8) == u"19220111" && umDe(f.pd, {"602", "660"}))
        || (f.y >= 2025 && f.nat(6) == u"242150" && f.p == u"706");
}

// Built like uniaoReceita, with the state list. Part 706 is barred there, so nature 1321020 with
// 706 passes only by its own line. The lines without a year still apply from 2023 only, since
// regrasReceita tests that year before calling.
bool estadoReceita(const Fonte& f)
{
    return ((umDe(f.nat(3), {"172", "242"}) || f.nat(4) == u"1321") && !kForaEstado.contains(f.p))
        || (f.y >= 2024 && f.nat(6) == u"172350" && f.p == u"621")
        || (f.nat(7) == u"2421500" && f.p == u"621")
        || (umDe(f.nat(7), {"1321020", "1321010"}) && f.p == u"706")
        || (f.nat(7) == u"1321020" && f.p == u"710")
        || (umDe(f.nat(7), {"1321020", "1321010"}) && f.p == u"621");
}

// A source qualifies by its own part, or by 500, 501 or 502 when the entity kind is 8. The second
// way ignores especificacao, so for kind 8 and part 500 the calls with 800 and with 801 are both
// true.
bool planoEntidade(const Fonte& f, const char* especificacao)
{
    return f.p == QLatin1String(especificacao) || (umDe(f.p, {"500", "501", "502"}) && f.e == 8);
}

// What revenue and expense sources offer alike, before their own rules.
void regrasDeOrcamento(const Fonte& f, Oferta& o)
{
    if (f.y >= 2025 && f.p == u"722")
        o.propag();
    // From 2025 parts 800 to 803 take 2211 and 804 does not. The next test is separate, so 802
    // gets 2211 and then the four plan codes, while 804 gets the four alone.
    if (f.y >= 2025 && f.p2d == u"80" && f.p != u"804")
        o.um("2211");
    if (f.y >= 2025 && umDe(f.p, {"802", "804"}))
        o.planos();
}

// Apart from one else chain the tests are independent, so a source collects from several of them
// and may take a code twice: nature 171553 with part 540 in 2025 gets 1070 from the test on 1715
// and again from the education test.
void regrasReceita(const Fonte& f, Oferta& o)
{
    regrasDeOrcamento(f, o);
    if (f.y >= 2025 && (umDe(f.natDig(4), {"1715", "1751"}) || f.natDig(6) == u"171956") && f.pd == u"545")
        o.um("5001");
    // Nature 132104 is left out although it starts with 1321. For the other 1321 natures, part 749
    // meets this test and those for 3201 and 3202, so from 2024 it gets all three codes.
    if (f.y >= 2024 && f.natDig(6) != u"132104"
        && umDe(f.pd, {"503", "551", "552", "600", "601", "602", "603", "660", "631", "700", "706", "711", "747", "749", "759"})
        && (umDe(f.natDig(3), {"171", "241", "249"}) || f.natDig(4) == u"1321"))
        o.um("3101");
    // Natures 19220111 and 242150 lie outside the groups of the test above, so this test and the
    // next add 3101 for them separately.
    if (f.y >= 2025 && f.uf == u"MS" && f.nat(8) == u"19220111" && umDe(f.pd, {"602", "660"}))
        o.um("3101");
    if (f.y >= 2025 && f.nat(6) == u"242150" && f.pd == u"706")
        o.um("3101");
    if (f.y >= 2024 && (umDe(f.natDig(3), {"172", "242"}) || f.natDig(4) == u"1321")
        && umDe(f.pd, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        o.um("3201");
    if (f.y >= 2024 && (umDe(f.natDig(3), {"173", "243"}) || f.natDig(4) == u"1321")
        && umDe(f.pd, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        o.um("3202");
    if (umDe(f.natDig(4), {"1715", "1751", "1321"}) && umDe(f.pd, {"540", "541", "542"}))
        o.um("1070");
    if (f.y >= 2025 && f.nat(6) == u"192251" && f.pd == u"540")
        o.um("1070");
    // Shared by the 2025 and 2026 tests. In 2026 the offer changes from 1070 to 1071 and 1072, and
    // part 543 drops out. Part 540 with nature 1715 still keeps 1070 through the earlier test,
    // which has no year.
    const bool educacao = umDe(f.natDig(6), {"171553", "132999", "192251"}) || f.nat(4) == u"1321";
    if (f.y == 2025 && educacao && umDe(f.pd, {"540", "543", "546"}))
        o.um("1070");
    if (f.y >= 2026 && educacao && umDe(f.pd, {"540", "546"}))
        o.varios({"1071", "1072"});
    if (uniaoReceita(f))
        o.uniao(f.y);
    if (f.y >= 2023 && estadoReceita(f))
        o.estado(Texto::Receita);
    // The order of this chain counts: a branch taken early shuts out the plan pair at its end.
    // Entity kind 8 with part 500 and a nature starting with 111 gets 1001 and 1002 but not 1111
    // and 1121. The 801 test further down stands apart and still adds 2111 and 2121.
    if (((f.nat(3) == u"111" || f.nat(2) == u"95"
          || umDe(f.nat(6), {"171151", "171152", "172953", "172150", "172151", "172152", "132101"}))
         && umDe(f.pd, {"500", "502"}))
        || f.p == u"711") {
        o.varios({"1001", "1002"});
    } else if (umDe(f.nat(6), {"171961", "171962"}) && umDe(f.pd, {"500", "502", "718"})) {
        // All three parts get 1001; 718 is then held back from 1002.
        o.um("1001");
        if (umDe(f.pd, {"500", "502"}))
            o.um("1002");
    } else if (planoEntidade(f, "800")) {
        o.varios({"1111", "1121"});
    }
    if (f.uf == u"MS" && f.y >= 2024 && f.p == u"500" && f.nat(8) == u"19229901")
        o.um("1002");
    if (f.uf == u"RN" && f.y >= 2025 && f.p == u"500" && f.nat(6) == u"192299")
        o.um("1002");
    if (f.y >= 2024 && umDe(f.pd, {"500", "501", "880"}))
        o.um("1010");
    if (planoEntidade(f, "801"))
        o.varios({"2111", "2121"});
    // This holds for 2024 alone and adds a single code. From 2025 uniaoReceita admits part 660 in
    // this state for nature 19220111, with the whole group.
    if (f.uf == u"MS" && f.y == 2024 && f.p == u"660" && f.nat(4) == u"1922")
        o.um("3110");
}

// Unlike the revenue rules these do not read the nature. Year, source part and entity kind decide,
// and for parts 500, 502 and 718 the function too.
void regrasDespesa(const Fonte& f, Oferta& o)
{
    regrasDeOrcamento(f, o);
    if (f.y >= 2025 && f.pd == u"545")
        o.um("5001");
    // Function 12 brings 1001, function 10 brings 1002, any other brings neither. f2 holds the
    // first two characters, so a longer function code starting with 12 counts as well.
    if (umDe(f.p, {"500", "502"})) {
        if (f.f2 == u"12")
            o.um("1001");
        if (f.f2 == u"10")
            o.um("1002");
    }
    if (f.p == u"718" && f.f2 == u"12")
        o.um("1001");
    if (f.p == u"711")
        o.varios({"1001", "1002"});
    // No year limit here, while 546 joins in 2025 only. Of the codes 1070 to 1072, in 2026 part
    // 540 gets all three, 546 the last two and 543 just the first.
    if (umDe(f.p, {"540", "541", "542", "543"}))
        o.um("1070");
    if (f.y == 2025 && f.p == u"546")
        o.um("1070");
    if (f.y >= 2026 && umDe(f.pd, {"540", "546"}))
        o.varios({"1071", "1072"});
    if (f.y >= 2024 && umDe(f.pd, {"500", "501", "880"}))
        o.um("1010");
    if (f.y >= 2024
        && umDe(f.pd, {"503", "551", "552", "553", "569", "660", "700", "706", "711", "747", "749", "759", "600", "601", "602", "603"}))
        o.um("3101");
    if (f.y >= 2024 && umDe(f.pd, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        o.um("3201");
    if (f.y >= 2024 && umDe(f.pd, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        o.um("3202");
    // Two separate tests, not an else chain as for revenue: entity kind 8 with part 502 gets all
    // four plan codes.
    if (planoEntidade(f, "800"))
        o.varios({"1111", "1121"});
    if (planoEntidade(f, "801"))
        o.varios({"2111", "2121"});
    // Admission is by exclusion, so a part on no list, such as 665, is open to both groups. As an
    // expense of 2025 it gives 0000, six Union codes and four state codes, eleven entries; in 2022
    // the state codes are left out.
    if (!despesa(kForaUniao).contains(f.p))
        o.uniao(f.y);
    if (f.y >= 2023 && !despesa(kForaEstado).contains(f.p))
        o.estado(Texto::Longo);
}

Fonte fonteDe(int ano, const QString& fonte, int tipoEntidade)
{
    Fonte f;
    f.y = ano;
    f.e = tipoEntidade;
    // remove edits in place, hence the copy of the constant argument.
    f.s = QString(fonte).remove(u'.');
    const QString sd = somenteNumeros(fonte);
    f.p = f.s.mid(1, 3);
    f.pd = sd.mid(1, 3);
    f.p2d = sd.mid(1, 2);
    return f;
}

} // namespace

// An empty source gives nullopt and the loader stops there. From 2022 a kind other than R or D
// gives an empty list instead, which the loader still passes on to its target.
std::optional<Complementos> complementosFonte(int ano, const QString& uf, const QString& fonte, const QString& tipo,
                                              const QString& funcao, const QString& natureza, int tipoEntidade)
{
    Fonte f = fonteDe(ano, fonte, tipoEntidade);
    // The points are already gone, so a source made of points and blanks alone counts as empty
    // too.
    if (f.s.trimmed().isEmpty())
        return std::nullopt;
    f.uf = uf;
    f.k = tipo;
    f.f2 = funcao.left(2);
    f.n = QString(natureza).remove(u'.');
    f.nd = somenteNumeros(natureza);
    Oferta o(ano >= 2022);
    // Before 2022 the source alone decides. 0000 closes the list for parts 410 and 420 but opens
    // the general one, and a source with 97 after its first character gets nothing.
    if (ano < 2022) {
        if (f.p == u"410") {
            o.varios({"1111", "1121", "1123"}, Texto::Curto);
            o.um("0000");
        } else if (f.p == u"420") {
            o.varios({"2111", "2121", "2123"}, Texto::Curto);
            o.um("0000");
        } else if (f.p == u"550") {
            o.um("3110");
        } else if (f.s.mid(1, 2) != u"97") {
            o.varios({"0000", "3110", "3120"});
        }
        // No opening entry is discounted here: 0000 itself counts as an offer.
        return o.fim(0);
    }
    // An expense of part 722 is denied the opening 0000. From 2025 its list is just the nine codes
    // of propag; from 2022 to 2024 it is empty.
    if (f.k == u"R" || (f.k == u"D" && f.p != u"722"))
        o.um("0000");
    // Taken before the rules run, as the opening may have added one entry or none.
    const int abertura = o.quantos();
    if (f.k == u"R")
        regrasReceita(f, o);
    else if (f.k == u"D")
        regrasDespesa(f, o);
    return o.fim(abertura);
}

std::optional<Complementos> complementosPickList(int ano, const QString& fonte, int tipoEntidade)
{
    const Fonte f = fonteDe(ano, fonte, tipoEntidade);
    if (f.s.trimmed().isEmpty())
        return std::nullopt;
    Oferta o(true);
    // For these years the picker returns an empty list, not nullopt.
    if (ano < 2022)
        return o.fim(0);
    o.um("0000");
    // One year later than in the full rules: in 2025 part 722 shows only 0000 here and ofereceu
    // stays false.
    if (f.y >= 2026 && f.p == u"722")
        o.propag();
    if (f.y >= 2025 && f.p2d == u"80" && f.p != u"804")
        o.um("2211");
    if (f.y >= 2025 && f.p == u"804")
        o.planos();
    if (f.y >= 2025 && f.pd == u"545")
        o.um("5001");
    if (f.y >= 2024 && umDe(f.pd, {"500", "501", "880"}))
        o.um("1010");
    if (f.y >= 2024 && umDe(f.pd, {"551", "552", "660", "700", "706", "711", "747", "749", "759", "600", "601", "602", "603"}))
        o.um("3101");
    if (f.y >= 2024 && umDe(f.pd, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
        o.um("3201");
    if (f.y >= 2024 && umDe(f.pd, {"501", "622", "633", "662", "702", "703", "749", "759"}))
        o.um("3202");
    // The function is unknown here, so 500 and 502 get both codes where the expense rules choose
    // by function.
    if (umDe(f.p, {"500", "502", "711"}))
        o.varios({"1001", "1002"});
    if (f.p == u"718")
        o.um("1001");
    if (umDe(f.p, {"540", "541", "542", "543"}))
        o.um("1070");
    if (f.y == 2025 && f.pd == u"546")
        o.um("1070");
    if (f.y >= 2026 && umDe(f.pd, {"540", "546"}))
        o.varios({"1071", "1072"});
    // Each plan test adds ten codes here, against two in the full rules.
    if (planoEntidade(f, "800"))
        o.varios({"1111", "1121", "1122", "1123", "1124", "1125", "1131", "1132", "1141", "1151"});
    if (planoEntidade(f, "801"))
        o.varios({"2111", "2121", "2122", "2123", "2124", "2125", "2131", "2132", "2141", "2151"});
    // pickList lets 545 back in: in 2025 that part gives 0000, 5001, six Union codes and four
    // state codes, twelve entries.
    if (!pickList(kForaUniao).contains(f.p))
        o.uniao(f.y);
    if (f.y >= 2023 && !pickList(kForaEstado).contains(f.p))
        o.estado(Texto::Longo);
    // The 1 stands for the 0000 added without condition above; a second such entry would need it
    // raised.
    return o.fim(1);
}

} // namespace zumar::pcasp
