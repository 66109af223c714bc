/*
 * Exercises the 2026 engine's widget verbs and checks the state rules and connection handling that
 * come with building an engine. Every test starts with instala(), which must run before an engine
 * exists. The command tests then build a motor on the stack and hand it bare widgets, judging it
 * by the result argument and by the widget's state afterwards. The parameterised rules test
 * instead changes the client's state in the database, opens the screen and inspects the engine the
 * screen holds.
 */
#include "generator_fixture.h"

#include "controls/date_edit.h"
#include "controls/date_text.h"
#include "core/dm.h"
#include "engine/engine_2026.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::GeneratorScreen;

namespace {

using EngineCommands = GeneratorScreen;
using EngineRules = GeneratorScreen;

// Adds nothing but a new C++ type. Without Q_OBJECT its meta-object still says QLineEdit, so a
// class check made through metaObject() or qobject_cast would accept it and these tests would
// fail.
class OutraEdit : public QLineEdit {};
class OutroBotao : public QPushButton {};

TEST_F(EngineCommands, EditsAreServedByTheirExactClass)
{
    instala(2026);
    TdmGerador26 motor;
    QLineEdit simples;
    simples.setText(u"/dados"_qs);
    QLineEdit cpf;
    cpf.setInputMask(u"999.999.999-99;_"_qs);
    cpf.setText(u"123.45"_qs);
    OutraEdit derivada;
    derivada.setText(u"não lida"_qs);
    controls::TEvDateEdit data;
    data.setDateValue(controls::dateToValue(QDate(2026, 3, 31)));

    // Seeds the result with a marker, so a verb that was ignored (marker kept) can be told from
    // one that returned an empty text.
    auto texto = [&](QObject* edit) {
        QVariant resultado = u"anterior"_qs;
        motor.comandoEdit(u"PEGA_TEXTO"_qs, {}, resultado, edit);
        return resultado.toString();
    };
    EXPECT_EQ(texto(&simples), u"/dados"_qs);
    // Unfilled mask positions come back as spaces, neither as the mask's underscore nor dropped as
    // QLineEdit::text() does. The five digits typed leave one blank in the second group, three in
    // the third and two after the dash, 14 characters in all.
    EXPECT_EQ(texto(&cpf), u"123.45 .   -  "_qs);
    EXPECT_EQ(texto(&derivada), u"anterior"_qs);
    EXPECT_EQ(texto(nullptr), u"anterior"_qs);
    EXPECT_EQ(texto(&data), u"31/03/2026"_qs);

    QVariant dia;
    motor.comandoEdit(u"PEGA_DATA"_qs, {}, dia, &data);
    EXPECT_EQ(dia.toDouble(), controls::dateToValue(QDate(2026, 3, 31)));
    controls::TEvDateEdit vazia;
    // dia still holds 31 March from the call before, so an empty edit has to overwrite it with
    // kEmptyDate.
    motor.comandoEdit(u"PEGA_DATA"_qs, {}, dia, &vazia);
    EXPECT_EQ(dia.toDouble(), controls::kEmptyDate);

    QVariant nada;
    motor.comandoEdit(u"HABILITAR"_qs, false, nada, &simples);
    motor.comandoEdit(u"HABILITAR"_qs, false, nada, &derivada);
    motor.comandoEdit(u"pega_texto"_qs, {}, nada, &simples);   // verbs are exact
    EXPECT_FALSE(simples.isEnabled());
    EXPECT_TRUE(derivada.isEnabled());
    // Covers the three calls above: HABILITAR writes no result even when it acts on the edit.
    EXPECT_FALSE(nada.isValid());
}

TEST_F(EngineCommands, ButtonsAreClickedEvenWhenDisabledButOnlyOfTheirExactClass)
{
    instala(2026);
    TdmGerador26 motor;
    QPushButton botao;
    OutroBotao derivado;
    int cliques = 0;
    QObject::connect(&botao, &QPushButton::clicked, [&] { ++cliques; });
    // Adds 100 so that a click reaching the derived button cannot pass for a click on the plain
    // one.
    QObject::connect(&derivado, &QPushButton::clicked, [&] { cliques += 100; });
    motor.comandoBotao(u"HABILITAR"_qs, false, &botao);
    // The button is already disabled here, and QAbstractButton::click() does nothing on a disabled
    // button, so the verb has to raise clicked in another way.
    motor.comandoBotao(u"CLICK"_qs, {}, &botao);
    motor.comandoBotao(u"CLICK"_qs, {}, &derivado);
    motor.comandoBotao(u"HABILITAR"_qs, false, &derivado);
    motor.comandoBotao(u"CLICK"_qs, {}, nullptr);
    EXPECT_EQ(cliques, 1);
    EXPECT_FALSE(botao.isEnabled());
    EXPECT_TRUE(derivado.isEnabled());
}

TEST_F(EngineCommands, ComboVerbsAndTheirResults)
{
    instala(2026);
    TdmGerador26 motor;
    QComboBox combo;
    QString resultado = u"antes"_qs;
    motor.comandoCombo(u"ADD_ITEM"_qs, u"00001 - UM"_qs, resultado, &combo);
    EXPECT_TRUE(resultado.isEmpty());   // every verb clears the result first
    motor.comandoCombo(u"ADD_ITEM"_qs, u"00002 - DOIS"_qs, resultado, &combo);
    motor.comandoCombo(u"PEGA_INDEX"_qs, {}, resultado, &combo);
    // Qt selects the first item added to an empty combo by itself; ADD_ITEM must leave nothing
    // selected.
    EXPECT_EQ(resultado, u"-1"_qs);
    motor.comandoCombo(u"SET_INDEX"_qs, u"1"_qs, resultado, &combo);
    motor.comandoCombo(u"PEGA_TEXTO"_qs, {}, resultado, &combo);
    EXPECT_EQ(resultado, u"00002 - DOIS"_qs);
    EXPECT_THROW(motor.comandoCombo(u"SET_INDEX"_qs, u"um"_qs, resultado, &combo), Error);
    // With two items, index 5 is out of range and drops the selection made above, whereas text
    // that is no number throws.
    motor.comandoCombo(u"SET_INDEX"_qs, u"5"_qs, resultado, &combo);
    motor.comandoCombo(u"PEGA_INDEX"_qs, {}, resultado, &combo);
    EXPECT_EQ(resultado, u"-1"_qs);
    motor.comandoCombo(u"HABILITAR"_qs, false, resultado, &combo);
    EXPECT_FALSE(combo.isEnabled());
    motor.comandoCombo(u"LIMPAR"_qs, {}, resultado, &combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(EngineCommands, ProgressAndListVerbs)
{
    instala(2026);
    TdmGerador26 motor;
    QProgressBar barra;
    // reset() leaves the value at -1, one below the minimum, yet the first increment after TOTAL
    // must give 1, not 0.
    barra.reset();
    motor.comandoProgresso(u"TOTAL"_qs, 4, &barra);
    motor.comandoProgresso(u"INCREMENTAR"_qs, {}, &barra);
    EXPECT_EQ(barra.value(), 1);
    motor.comandoProgresso(u"POSICAO"_qs, 3, &barra);
    motor.comandoProgresso(u"INCREMENTAR"_qs, {}, &barra);
    EXPECT_EQ(barra.maximum(), 4);
    EXPECT_EQ(barra.value(), 4);

    // A new value is painted at the next pump, with the rest of the screen, not at once: a
    // repaint per file cost a small file more than its query.
    struct ContaPinturas : QObject {
        int pinturas = 0;
        bool eventFilter(QObject*, QEvent* evento) override
        {
            // Counts paints only; returning false lets the bar handle the event as usual.
            pinturas += evento->type() == QEvent::Paint;
            return false;
        }
    } conta;
    barra.show();
    // Flushes the paints caused by showing the bar before the filter is installed, so they are not
    // counted.
    QCoreApplication::processEvents();
    barra.installEventFilter(&conta);
    motor.comandoProgresso(u"POSICAO"_qs, 2, &barra);
    EXPECT_EQ(conta.pinturas, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(barra.value(), 2);
    EXPECT_EQ(conta.pinturas, 1);

    QTreeWidget lista;
    new QTreeWidgetItem(&lista, {u"Empenho.xml"_qs});
    motor.comandoLista(u"LIMPAR"_qs, &lista);
    EXPECT_EQ(lista.topLevelItemCount(), 0);
}

// An empty folder must not become the root folder.
TEST_F(EngineCommands, DestinationFolderEndsWithTheSeparatorAndEmptyStaysEmpty)
{
    instala(2026);
    TdmGerador26 motor;
    QLineEdit local;
    // The folder is read from this edit at each getCaminhoDestino() call, so changing its text or
    // swapping the pointer is enough.
    motor.tela.edtLocal = &local;
    local.setText(u"/srv/pacotes"_qs);
    EXPECT_EQ(motor.getCaminhoDestino(), u"/srv/pacotes/"_qs);
    local.setText(u"/srv/pacotes/"_qs);
    EXPECT_EQ(motor.getCaminhoDestino(), u"/srv/pacotes/"_qs);
    local.clear();
    EXPECT_EQ(motor.getCaminhoDestino(), QString());
    OutraEdit derivada;
    derivada.setText(u"/srv"_qs);
    motor.tela.edtLocal = &derivada;
    EXPECT_EQ(motor.getCaminhoDestino(), QString());
}

// The flags in linha are revenue, expense and plan, in that order. "SNS" for MT gives SP for
// revenue, the state itself for expense, and the standard plan. With no row, both fall back to the
// state itself and the plan is off.
struct RegraCase {
    const char* name;
    const char* estado;
    const char* linha;   // ESTADOS_PCASP flags, or null
    const char* receita;
    const char* despesa;
    bool planoPadrao;
};

void PrintTo(const RegraCase& c, std::ostream* os) { *os << c.name; }

class EngineRulesObject : public GeneratorScreen, public ::testing::WithParamInterface<RegraCase> {};

TEST_P(EngineRulesObject, IsBuiltOverBothConnectionsWhichReopenAfterwards)
{
    const RegraCase& c = GetParam();
    instala(2025);
    // Must precede abreTela(), since the rules are built from the state held when the engine is
    // created.
    DM->Conexao.execute(u"update CADCLI set EST = ?"_qs, {QString::fromUtf8(c.estado)});
    if (c.linha)
        DM->ConexaoPCASP.execute(u"insert into ESTADOS_PCASP (UF, ANO, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                                 u"UTILIZA_PLANO_PADRAO) values (?, 2025, ?, ?, ?)"_qs,
                                 {QString::fromUtf8(c.estado), QString(QChar(c.linha[0])), QString(QChar(c.linha[1])),
                                  QString(QChar(c.linha[2]))});
    DM->DataModuleCreate();   // reloads the client record with the state
    abreTela();
    ASSERT_NE(m_tela->motor(), nullptr);
    const auto& regras = m_tela->motor()->PCASP_OBJ;
    ASSERT_TRUE(regras);
    EXPECT_EQ(regras->getUFReceita(), QString::fromUtf8(c.receita));
    EXPECT_EQ(regras->getUFDespesa(), QString::fromUtf8(c.despesa));
    EXPECT_EQ(regras->getUtilizaPlanoPadrao(), c.planoPadrao);

    // Has to be checked before the next query, which reopens the connection on demand.
    EXPECT_FALSE(DM->ConexaoPCASP.connected());
    EXPECT_EQ(DM->ConexaoPCASP.query(u"select count(*) from ESTADOS_PCASP"_qs).text(0), c.linha ? u"1"_qs : u"0"_qs);
    EXPECT_TRUE(DM->ConexaoPCASP.connected());
    EXPECT_EQ(DM->Conexao.query(u"select EST from CADCLI"_qs).text(0), QString::fromUtf8(c.estado));
}

// The names become test name suffixes, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, EngineRulesObject, ::testing::Values(
    RegraCase{"StateWithItsOwnConfiguration", "MT", "SNS", "SP", "MT", true},
    RegraCase{"StateWithoutConfiguration", "GO", nullptr, "GO", "GO", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRules, BothConnectionsAreClosedOnceTheEngineExists)
{
    instala(2026);
    // Opens the second connection first; otherwise finding it closed later would prove nothing
    // about the engine's constructor.
    DM->ConexaoPCASP.query(u"select count(*) from ESTADOS_PCASP"_qs);
    ASSERT_TRUE(DM->Conexao.connected());
    TdmGerador26 motor;
    EXPECT_FALSE(DM->Conexao.connected());
    EXPECT_FALSE(DM->ConexaoPCASP.connected());
    EXPECT_EQ(motor.anoLayout(), 2026);
}

} // namespace
