// The account-judgement screen, driven by keys and clicks on a real database.
#include "controls/db_date_edit.h"
#include "controls/month_calendar.h"
#include "core/cad_cli.h"
#include "params/data_edits.h"
#include "controls/xp_style.h"
#include "params/judgement_form.h"
#include "params_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::params;

namespace {

// Entity 3 goes in before entity 2, so a test that expects 2 as the first entity does not pass by
// order of insertion. The second judgement has a null vehicle and link, which covers empty
// editors. The texts hold accents and are decoded from UTF-8 when executed.
const char* const kJulgamentos[] = {
    "insert into TABDB (DB, NOME) values (3, 'FUNDO')",
    "insert into TABDB (DB, NOME) values (2, 'CAMARA')",
    "insert into JULGAMENTO_CONTAS (PK_JULGAMENTO_CONTAS, DB, EXERCICIO_JULGADO, DATA_RECEBIMENTO, NUMERO_RESOLUCAO,"
    " DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO, DATA_SESSAO_VOTACAO)"
    " values (101, 1, 2023, '2026-01-15', 'Decreto Legislativo 12/2026', '2026-02-12', 1, 'https://x.example/12', 2, '2026-02-05')",
    "insert into JULGAMENTO_CONTAS (PK_JULGAMENTO_CONTAS, DB, EXERCICIO_JULGADO, DATA_RECEBIMENTO, NUMERO_RESOLUCAO,"
    " DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO, DATA_SESSAO_VOTACAO)"
    " values (102, 1, 2024, '2026-03-01', 'Resolução 3/2026', '2026-04-01', null, null, 3, '2026-03-25')",
};

class JulgamentoContas : public test::ParameterScreen {
protected:
    void SetUp() override
    {
        // The base comes first, because the statements need its connection.
        ParameterScreen::SetUp();
        for (const char* sql : kJulgamentos)
            m_conexao.execute(QString::fromUtf8(sql));
    }

    void TearDown() override
    {
        // The screen is destroyed before the base takes down what the screen works on. Left to the
        // member's destructor, this would happen after TearDown.
        m_tela.reset();
        ParameterScreen::TearDown();
    }

    // Opens the screen in view mode. FormShow is called by hand ahead of show(), and the wait
    // matters because focus and key checks need an active window. A failed assertion leaves this
    // helper but not the calling test.
    void abre()
    {
        m_tela = std::make_unique<TfrmJulgamento_Contas>();
        m_tela->FormShow();
        m_tela->show();
        m_tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_tela.get()));
    }

    // The order is the one in which the focus travels: EnterAndArrowsMoveThroughTheEditors walks
    // this list from first to last. A new editor has to be placed where the keys reach it.
    QList<QWidget*> editores() const
    {
        return {m_tela->EdtExercicioJulgado, m_tela->EdtDtReceb, m_tela->EdtDtSessao, m_tela->CbResultVotacao,
                m_tela->EdtResolDecisao, m_tela->EdtDtPublicacao, m_tela->EdtVeicPub, m_tela->EdtLinkPub};
    }

    // Types into an editor and leaves it with Enter, as the user does.
    void digita(QLineEdit* editor, const QString& texto)
    {
        // The old content is selected and erased before typing, so the text does not mix with it.
        // Dates are typed as eight digits, day first: 10022026 is stored as 10/02/2026.
        editor->setFocus();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // The dates and the resolution a new judgement needs, typed in.
    void preencheDatasEResolucao()
    {
        // The judged year and the vote result are left to the caller; a new judgement is refused
        // without them.
        digita(m_tela->EdtDtReceb, u"10022026"_qs);
        digita(m_tela->EdtDtSessao, u"20022026"_qs);
        digita(m_tela->EdtResolDecisao, u"Parecer 9/2026"_qs);
        digita(m_tela->EdtDtPublicacao, u"01032026"_qs);
    }

    // Opens the result's list with a click and clicks a row, as the user does.
    void escolheResultado(int indice)
    {
        // `indice` counts rows from 0 while the stored value is one higher: row 2 shows "3 -
        // Rejeitada" and stores 3. The list must be closed on entry, since the first click is
        // meant to open it.
        DBComboBox* combo = m_tela->CbResultVotacao;
        QTest::mouseClick(combo, Qt::LeftButton);
        ASSERT_TRUE(combo->view()->isVisible());
        // An item view takes its mouse events on the viewport, and visualRect gives positions in
        // the viewport's coordinates.
        QWidget* linhas = combo->view()->viewport();
        const QPoint linha = combo->view()->visualRect(combo->model()->index(indice, 0)).center();
        QTest::mouseMove(linhas, linha);   // a release where the press was counts as no choice
        QTest::mouseClick(linhas, Qt::LeftButton, {}, linha);
        EXPECT_FALSE(combo->view()->isVisible());
    }

    // Counts the rows of the grid, including one being inserted that the database does not have
    // yet; quantos() counts what is stored. During an insert the two differ, for example 3 against
    // 2.
    int linhas() const { return m_tela->DBGrid1->model()->rowCount(); }
    // The text as the grid shows it. Columns follow the title list in the first test: 1 is the
    // judged year, 8 the key.
    QString celula(int linha, int coluna) const { return m_tela->DBGrid1->model()->index(linha, coluna).data().toString(); }

    // Another attachment's view of a judgement, by its judged year; empty when there is none.
    QString gravado(int exercicio, const char* coluna)
    {
        // Work the screen has not committed is invisible from here, so finding a value also proves
        // the commit. A missing row gives "<nenhum>", which cannot be confused with the empty text
        // of a null column.
        const data::DataSet ds = m_conexao.query(u"select * from JULGAMENTO_CONTAS where EXERCICIO_JULGADO = ?"_qs, {exercicio});
        return ds.isEmpty() ? u"<nenhum>"_qs : ds.text(QLatin1String(coluna));
    }
    int quantos() { return static_cast<int>(m_conexao.query(u"select count(*) as N from JULGAMENTO_CONTAS"_qs).asInteger(u"N"_qs)); }

    // The two modes are exact opposites: editing enables the editors, Ok and Cancel, and disables
    // the grid with the other four buttons; browsing reverses it. The checks are non-fatal and
    // name the widget, so one call reports each control in the wrong state.
    void confereModo(bool edicao)
    {
        for (QWidget* e : editores())
            EXPECT_EQ(e->isEnabled(), edicao) << e->objectName().toStdString();
        for (QPushButton* b : {m_tela->BtnOk, m_tela->BtnCancel})
            EXPECT_EQ(b->isEnabled(), edicao) << b->objectName().toStdString();
        for (QPushButton* b : {m_tela->BtnIncluir, m_tela->BtnAlterar, m_tela->BtnExcluir, m_tela->BtnSair})
            EXPECT_EQ(b->isEnabled(), !edicao) << b->objectName().toStdString();
        EXPECT_EQ(m_tela->DBGrid1->isEnabled(), !edicao);
    }

    // Empty until a test opens the screen.
    std::unique_ptr<TfrmJulgamento_Contas> m_tela;
};

TEST_F(JulgamentoContas, ShowsEveryJudgementInViewMode)
{
    abre();
    EXPECT_EQ(m_tela->windowTitle(), u"Conjulgar Contas"_qs);
    EXPECT_EQ(m_tela->PnTitulo->text(), u"   Julgamento Contas"_qs);
    confereModo(false);
    ASSERT_EQ(linhas(), 2);
    const QStringList titulos{u"DB"_qs, u"EXERCICIO_JULGADO"_qs, u"DATA_RECEBIMENTO"_qs, u"NUMERO_RESOLUCAO"_qs,
                              u"DATA_PUBLICACAO"_qs, u"VEICULO_PUBLICACAO"_qs, u"LINK_PUBLICACAO"_qs,
                              u"RESULTADO_VOTACAO"_qs, u"PK_JULGAMENTO_CONTAS"_qs, u"DATA_SESSAO_VOTACAO"_qs};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(m_tela->DBGrid1->model()->headerData(c, Qt::Horizontal).toString(), titulos[c]);
    // Inserted as 2026-01-15; the grid shows it day first.
    EXPECT_EQ(celula(0, 2), u"15/01/2026"_qs);

    // the editors show the current row, and follow the grid
    EXPECT_EQ(m_tela->EdtExercicioJulgado->text(), u"2023"_qs);
    EXPECT_EQ(m_tela->EdtDtReceb->text(), u"15/01/2026"_qs);
    EXPECT_EQ(m_tela->CbResultVotacao->currentText(), u"2 - Aprovada com Ressalvas"_qs);
    EXPECT_EQ(m_tela->EdtLinkPub->text(), u"https://x.example/12"_qs);
    // Moving the grid's current cell must move the data set too, as the editors are expected to
    // show the second judgement straight afterwards.
    m_tela->DBGrid1->setCurrentIndex(m_tela->DBGrid1->model()->index(1, 1));
    EXPECT_EQ(m_tela->EdtResolDecisao->text(), u"Resolução 3/2026"_qs);
    EXPECT_EQ(m_tela->CbResultVotacao->currentText(), u"3 - Rejeitada"_qs);
    // A null column shows as empty text.
    EXPECT_EQ(m_tela->EdtVeicPub->text(), QString());

    // The colours are read from a picture of the viewport, three pixels inside the right edge of
    // the resolution column, which keeps clear of its left-aligned text.
    const QImage imagem = m_tela->DBGrid1->viewport()->grab().toImage();
    auto cor = [&](int linha) {
        const QRect r = m_tela->DBGrid1->visualRect(m_tela->DBGrid1->model()->index(linha, 3));
        return imagem.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(cor(0), QColor(239, 239, 230));
    EXPECT_EQ(cor(1), QColor(247, 222, 156));   // the current row
}

// Confirmar runs its checks in order, each naming the first empty field and going to it;
// filling them one by one walks the whole list until the row is stored.
TEST_F(JulgamentoContas, InsertChecksEveryFieldInOrderThenStores)
{
    // With this configuration the new row has to take entity 2 as its DB.
    DM->CadCli = std::make_unique<TCadCli>(DM->Conexao, 2);
    abre();
    QTest::mouseClick(m_tela->BtnIncluir, Qt::LeftButton);
    confereModo(true);
    EXPECT_EQ(QApplication::focusWidget(), m_tela->EdtExercicioJulgado);
    // The new row carries -1 as a provisional key until it is stored; the database then gives the
    // positive key checked further down.
    EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"PK_JULGAMENTO_CONTAS"_qs).toLongLong(), -1);
    EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"DB"_qs).toInt(), 2);

    // One round of the walk: `preenche` satisfies the complaint of the round before, then Ok must
    // give `mensagem` and move the focus to `foco`.
    struct Passo {
        std::function<void()> preenche;
        const char* mensagem;
        QWidget* foco;
    };
    // The first step fills nothing, so it meets the first check on an untouched row. The judged
    // year is checked last although it is the first editor. The vehicle and the link have no step:
    // they are optional, and the vehicle is still null when the row is stored.
    const Passo passos[] = {
        {[] {}, "Resultado da Votação não pode ser vazio!!!", m_tela->CbResultVotacao},
        {[&] { escolheResultado(0); }, "Data Recebimento não pode ser vazio!!!", m_tela->EdtDtReceb},
        {[&] { digita(m_tela->EdtDtReceb, u"10022026"_qs); }, "Data Sessão da Votação não pode ser vazio!!!", m_tela->EdtDtSessao},
        {[&] { digita(m_tela->EdtDtSessao, u"20022026"_qs); }, "Nº Resolução Decisão não pode ser vazio!!!", m_tela->EdtResolDecisao},
        {[&] { digita(m_tela->EdtResolDecisao, u"Parecer 9/2026"_qs); }, "Data Publicação não pode ser vazio!!!", m_tela->EdtDtPublicacao},
        {[&] { digita(m_tela->EdtDtPublicacao, u"01032026"_qs); }, "Exercicio Julgado Inválido!!!", m_tela->EdtExercicioJulgado},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.mensagem);
        p.preenche();
        // Cleared each round, so that the count of one below belongs to this click alone.
        m_mensagens.clear();
        QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
        ASSERT_EQ(m_mensagens.shown().size(), 1u) << m_mensagens.texts().join(u'\n').toStdString();
        EXPECT_EQ(m_mensagens.shown()[0].texto, QString::fromUtf8(p.mensagem));
        EXPECT_EQ(m_mensagens.shown()[0].titulo, u"OK"_qs);
        EXPECT_EQ(m_mensagens.shown()[0].tipo, MsgTipo::Aviso);
        EXPECT_EQ(QApplication::focusWidget(), p.foco);
        // A refused Ok leaves the screen in edit mode with what was typed so far.
        confereModo(true);
    }
    // None of the refused attempts reached the database.
    EXPECT_EQ(quantos(), 2);

    digita(m_tela->EdtExercicioJulgado, u"2025"_qs);
    // The question mark and ampersand must be stored as typed.
    digita(m_tela->EdtLinkPub, u"https://camara.example/p?a=1&b=2"_qs);
    m_mensagens.clear();
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
    confereModo(false);
    // Storing has to end its transaction, not just send the row.
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_EQ(gravado(2025, "DB"), u"2"_qs);
    EXPECT_GT(gravado(2025, "PK_JULGAMENTO_CONTAS").toLongLong(), 0);   // the database's key
    EXPECT_EQ(gravado(2025, "DATA_RECEBIMENTO"), u"10/02/2026"_qs);
    EXPECT_EQ(gravado(2025, "DATA_SESSAO_VOTACAO"), u"20/02/2026"_qs);
    EXPECT_EQ(gravado(2025, "DATA_PUBLICACAO"), u"01/03/2026"_qs);
    EXPECT_EQ(gravado(2025, "RESULTADO_VOTACAO"), u"1"_qs);
    EXPECT_EQ(gravado(2025, "NUMERO_RESOLUCAO"), u"Parecer 9/2026"_qs);
    EXPECT_EQ(gravado(2025, "VEICULO_PUBLICACAO"), QString());
    EXPECT_EQ(gravado(2025, "LINK_PUBLICACAO"), u"https://camara.example/p?a=1&b=2"_qs);
    ASSERT_EQ(linhas(), 3);   // reloaded: the row shows with its stored key
    EXPECT_GT(celula(2, 8).toLongLong(), 0);
}

// The result's list once opened with every row grey and chose nothing: the mode switch had
// disabled the combo box's own list view. While editing a click or the keys choose; while
// browsing the box does not open.
TEST_F(JulgamentoContas, VoteResultIsChosenFromItsListByClickOrKeys)
{
    // In view mode first: the click on the disabled box must not open the list.
    abre();
    DBComboBox* combo = m_tela->CbResultVotacao;
    QTest::mouseClick(combo, Qt::LeftButton);
    EXPECT_FALSE(combo->view()->isVisible());

    QTest::mouseClick(m_tela->BtnIncluir, Qt::LeftButton);
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(combo->view()->isVisible());
    EXPECT_TRUE(combo->view()->isEnabled());
    EXPECT_TRUE(combo->view()->viewport()->isEnabled());
    // Closed again because escolheResultado opens the list with its own click.
    combo->hidePopup();
    escolheResultado(2);
    EXPECT_EQ(combo->currentText(), u"3 - Rejeitada"_qs);
    // The choice reaches the data set at once, without leaving the box or confirming.
    EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"RESULTADO_VOTACAO"_qs).toInt(), 3);

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);   // regression: Alt+Down moved on instead
    ASSERT_TRUE(combo->view()->isVisible());
    // Either widget may hold the focus while the list is open; what matters is that it did not go
    // on to the next editor.
    EXPECT_TRUE(combo->hasFocus() || combo->view()->hasFocus());
    combo->hidePopup();
    QTest::keyClick(combo, Qt::Key_F4);
    ASSERT_TRUE(combo->view()->isVisible());
    // The list opens at the current row 2, so two steps up reach row 0 and Return takes it.
    QTest::keyClick(combo->view(), Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Up);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_EQ(combo->currentIndex(), 0);

    digita(m_tela->EdtExercicioJulgado, u"2025"_qs);
    preencheDatasEResolucao();
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    // Row 0 has to count as a choice. A message here would mean that index 0 was taken for an
    // empty result.
    EXPECT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(gravado(2025, "RESULTADO_VOTACAO"), u"1"_qs);
}

// Regression: the vote list showed nothing when it had the focus, so a user could not tell
// that its keys (F4, Alt+Down) would reach it. It is drawn otherwise with the focus than without.
TEST_F(JulgamentoContas, TheVoteListShowsWhenItHasTheFocus)
{
    abre();
    QTest::mouseClick(m_tela->BtnIncluir, Qt::LeftButton);
    DBComboBox* combo = m_tela->CbResultVotacao;
    controls::TEvXPStyle estilo;   // the program's look
    combo->setStyle(&estilo);
    // setStyle does not take ownership. Declared after `estilo`, this guard is destroyed before
    // it, so the box lets go of the style while the style still exists, even when an assertion
    // leaves the test early.
    struct Devolve {
        QWidget* w;
        ~Devolve() { w->setStyle(nullptr); }
    } devolve{combo};
    // The focus is put elsewhere to get the reference picture. Between the two pictures nothing
    // but the focus changes, so any difference comes from it.
    m_tela->EdtResolDecisao->setFocus();
    ASSERT_FALSE(combo->hasFocus());
    const QImage semFoco = combo->grab().toImage();
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    EXPECT_NE(combo->grab().toImage(), semFoco);
}

// The screen is modal: its date edits' calendar once took no click there and outlived
// "Cancelar" and the screen itself.
TEST_F(JulgamentoContas, CalendarPicksADateInTheModalScreenAndClosesWithIt)
{
    // Opened here instead of through abre(), because the modal flag takes effect when the window
    // is shown and must be set before that.
    m_tela = std::make_unique<TfrmJulgamento_Contas>();
    m_tela->FormShow();
    m_tela->setModal(true);
    m_tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_tela.get()));
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);

    // One shared calendar serves the three date editors, so the same pointer can be watched
    // whichever button opens it.
    controls::TFrmDateEdCal* calendario = controls::TFrmDateEdCal::shared(false);
    auto* grade = calendario->findChild<QTableWidget*>(u"StrGrid"_qs);
    QTest::mouseClick(m_tela->EdtDtReceb->button(), Qt::LeftButton);
    ASSERT_TRUE(calendario->isVisible());
    // The calendar opens on the month of the editor's date, 15/01/2026. 1 January 2026 is a
    // Thursday, so with weeks starting on Sunday row 0 begins on 28 December, row 3 on the 18th,
    // and column 3 is the 21st.
    const QPoint dia = grade->visualItemRect(grade->item(3, 3)).center();   // 21 January 2026
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, dia);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, dia);
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(m_tela->EdtDtReceb->text(), u"21/01/2026"_qs);

    QTest::mouseClick(m_tela->EdtDtSessao->button(), Qt::LeftButton);
    ASSERT_TRUE(calendario->isVisible());
    // Cancelled with the calendar still open: leaving edit mode must take the calendar along.
    QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
    EXPECT_FALSE(calendario->isVisible());

    // Cancelling went back to view mode, so editing starts again before the second way of closing
    // is tried.
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    QTest::mouseClick(m_tela->EdtDtPublicacao->button(), Qt::LeftButton);
    ASSERT_TRUE(calendario->isVisible());
    m_tela->close();   // the title bar's close button
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_FALSE(m_tela->isVisible());
}

TEST_F(JulgamentoContas, WithoutAnEntityTheFirstOfTheEntityTableIsTaken)
{
    abre();   // no client configuration: entity -1
    QTest::mouseClick(m_tela->BtnIncluir, Qt::LeftButton);
    // Entity 3 was inserted earlier than 2, yet 2 has to be taken.
    EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"DB"_qs).toInt(), 2);
    // The auxiliary data set must not stay open after the insert has begun.
    EXPECT_FALSE(DM->CdsAux.active());
}

TEST_F(JulgamentoContas, JudgedYearTakesDigitsOnlyWithinItsRange)
{
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    DBEdit* ano = m_tela->EdtExercicioJulgado;
    ano->selectAll();
    // The first key replaces the selection; the letters, the hyphen and the comma are dropped, and
    // "2a0b2-5," leaves 2025.
    QTest::keyClicks(ano, u"2a0b2-5,"_qs);
    EXPECT_EQ(ano->text(), u"2025"_qs);

    ano->selectAll();
    // One above the upper limit. The range is checked when Enter tries to leave the field: the
    // message appears, the focus stays and the data set keeps 2023.
    QTest::keyClicks(ano, u"2100"_qs);
    QTest::keyClick(ano, Qt::Key_Return);
    ASSERT_EQ(m_mensagens.shown().size(), 1u);
    EXPECT_EQ(m_mensagens.shown()[0].texto,
              u"O Valor Informado de: <2100%> é Inválido!!  O Valor do Campo  <EXERCICIO_JULGADO>  deve estar entre  <1900>  e  <2099%>"_qs);
    EXPECT_EQ(QApplication::focusWidget(), ano);
    EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"EXERCICIO_JULGADO"_qs).toInt(), 2023);

    m_mensagens.clear();
    ano->selectAll();
    // One below the lower limit is refused as well, while 2099, typed next, is accepted: the limit
    // belongs to the range.
    QTest::keyClicks(ano, u"1899"_qs);
    QTest::keyClick(ano, Qt::Key_Return);
    EXPECT_EQ(m_mensagens.shown().size(), 1u);
    ano->selectAll();
    QTest::keyClicks(ano, u"2099"_qs);
    QTest::keyClick(ano, Qt::Key_Return);
    EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"EXERCICIO_JULGADO"_qs).toInt(), 2099);
}

// Ctrl+A selects the year (the digits-only filter once swallowed it); "Cancelar", clicked
// or by Esc, with a year out of range typed, cancels without the range message.
TEST_F(JulgamentoContas, ShortcutsPassAndCancelDropsAnInvalidYear)
{
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    DBEdit* ano = m_tela->EdtExercicioJulgado;
    ano->setFocus();
    QTest::keyClick(ano, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(ano->selectedText(), ano->text());
    EXPECT_FALSE(ano->text().isEmpty());

    // The year is typed but not confirmed with Enter, so it is still pending when the cancel
    // arrives, once by mouse and once by Escape.
    for (const bool porTecla : {false, true}) {
        ano->setFocus();
        ano->selectAll();
        QTest::keyClicks(ano, u"2100"_qs);
        if (porTecla)
            QTest::keyClick(ano, Qt::Key_Escape);
        else
            QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
        EXPECT_TRUE(m_mensagens.shown().empty()) << porTecla;
        // A disabled editor shows that the screen really went back to view mode, rather than just
        // staying silent.
        EXPECT_FALSE(ano->isEnabled()) << porTecla;
        EXPECT_EQ(ano->text(), u"2023"_qs) << porTecla;
        EXPECT_EQ(DM->cdsJulgamento_Contas.value(u"EXERCICIO_JULGADO"_qs).toInt(), 2023) << porTecla;
        // Back to edit mode for the next round.
        QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    }
}

// Escape in a date being changed, typed or picked in the calendar, brings the stored date back
// and keeps the focus in edit mode. After a pick the keys went to no window: Escape was lost.
TEST_F(JulgamentoContas, EscapeInADateBeingChangedBringsTheStoredDateBack)
{
    abre();
    controls::TFrmDateEdCal* calendario = controls::TFrmDateEdCal::shared(false);
    auto* grade = calendario->findChild<QTableWidget*>(u"StrGrid"_qs);
    // keys as the window gets them from the keyboard, to its focused widget
    const auto tecla = [this](Qt::Key k) { QTest::keyClick(m_tela->windowHandle(), k); };
    // Types 01012020, a date that none of the stored ones equals.
    const auto digitaData = [&] {
        for (Qt::Key k : {Qt::Key_0, Qt::Key_1, Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_2, Qt::Key_0})
            tecla(k);
    };
    const auto escolheNoCalendario = [&](controls::TEvDBDateEdit* data) {
        QTest::mouseClick(data->button(), Qt::LeftButton);
        ASSERT_TRUE(calendario->isVisible());
        // The first cell of the grid, whatever day it holds; the caller checks that the pick
        // really changed the text.
        const QPoint dia = grade->visualItemRect(grade->item(0, 0)).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, dia);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, dia);
        ASSERT_FALSE(calendario->isVisible());
    };
    // The dates of the 2023 judgement, which is the current row when the screen opens.
    const std::pair<controls::TEvDBDateEdit*, const char*> datas[] = {
        {m_tela->EdtDtReceb, "15/01/2026"}, {m_tela->EdtDtSessao, "05/02/2026"}, {m_tela->EdtDtPublicacao, "12/02/2026"}};
    // First on a stored row, then on a new one, whose dates are null and show as the bare
    // separators "//".
    for (const bool inserindo : {false, true}) {
        QTest::mouseClick(inserindo ? m_tela->BtnIncluir : m_tela->BtnAlterar, Qt::LeftButton);
        for (const auto& [data, guardada] : datas) {
            // Inside this loop the name means the flag and hides the calendar pointer. The lambdas
            // above captured the pointer and are not affected.
            for (const bool calendario : {false, true}) {
                SCOPED_TRACE(data->objectName().toStdString() + (inserindo ? " inserting" : " changing")
                             + (calendario ? " picked" : " typed"));
                data->setFocus();
                data->selectAll();
                if (calendario)
                    escolheNoCalendario(data);
                else
                    digitaData();
                // Without a real change the check after Escape would pass without proving
                // anything.
                ASSERT_NE(data->text(), inserindo ? u"//"_qs : QString::fromUtf8(guardada));
                // Sent to the window, not to the editor, so it arrives only if the window and the
                // editor still have the focus after a pick.
                tecla(Qt::Key_Escape);
                EXPECT_EQ(data->text(), inserindo ? u"//"_qs : QString::fromUtf8(guardada));
                EXPECT_EQ(QApplication::focusWidget(), data);
                // Here Escape ends at the date. Sent to the form in edit mode it means "Cancelar",
                // and that must not happen as well.
                confereModo(true);
            }
        }
        // Leaves edit mode, since the button for the next pass is disabled in it.
        QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
    }
}

// What the grid paints for the visible cells of a row: "amber" for the current row's colour,
// "other" for any other, one letter per cell ("aaaaaa": the whole row is highlighted).
QString destaque(QTableView* grade, int linha)
{
    // Gives one letter per visible cell, 'a' for the current row's colour and 'o' for another,
    // sampled two pixels inside the cell's left edge.
    const QImage imagem = grade->viewport()->grab().toImage();
    QString celulas;
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        const QRect r = grade->visualRect(grade->model()->index(linha, c));
        // Cells whose centre lies outside the picture are skipped, so the length depends on how
        // many columns fit. Results are therefore compared with another row's string, not with a
        // fixed one.
        if (r.isValid() && imagem.rect().contains(r.center()))
            celulas += imagem.pixelColor(r.left() + 2, r.center().y()) == QColor(247, 222, 156) ? u'a' : u'o';
    }
    return celulas;
}

// The row being inserted is in the grid at once, highlighted whole, and stays when stored;
// cancelled, it goes. A click on the grid's empty area keeps the whole row highlighted (it
// shrank to one cell).
TEST_F(JulgamentoContas, TheGridShowsTheNewRowAndHighlightsWholeRows)
{
    abre();
    QTableView* grade = m_tela->DBGrid1;
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(1, 1)).center());
    // Taken as the reference for a fully highlighted row. At least three visible cells are
    // required, as a highlight shrunk to one cell could not be told apart otherwise.
    const QString linhaInteira = destaque(grade, 1);
    ASSERT_GE(linhaInteira.size(), 3);
    ASSERT_EQ(linhaInteira, QString(linhaInteira.size(), u'a'));
    // A point 20 pixels below the last row; the next check makes certain that it is still inside
    // the viewport.
    const QPoint vazio(5, grade->visualRect(grade->model()->index(1, 0)).bottom() + 20);
    ASSERT_LT(vazio.y(), grade->viewport()->height());
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, vazio);
    EXPECT_EQ(destaque(grade, 1), linhaInteira);
    // The editors still show the second judgement, so the click did not move the data set either.
    EXPECT_EQ(m_tela->EdtResolDecisao->text(), u"Resolução 3/2026"_qs);

    // The cancelled round comes first and puts the grid back to two rows, so both rounds begin
    // alike.
    for (const bool grava : {false, true}) {
        SCOPED_TRACE(grava ? "stored" : "cancelled");
        QTest::mouseClick(m_tela->BtnIncluir, Qt::LeftButton);
        // The new row is there before anything is typed or stored, as the last one and already
        // current.
        ASSERT_EQ(linhas(), 3);
        EXPECT_EQ(grade->currentIndex().row(), 2);
        EXPECT_EQ(destaque(grade, 2), linhaInteira);
        EXPECT_EQ(destaque(grade, 1), QString(linhaInteira.size(), u'o'));
        digita(m_tela->EdtExercicioJulgado, u"2025"_qs);
        // The grid follows the editor as soon as Enter leaves it.
        EXPECT_EQ(celula(2, 1), u"2025"_qs);
        if (!grava) {
            QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
            EXPECT_EQ(linhas(), 2);
            continue;
        }
        escolheResultado(0);
        preencheDatasEResolucao();
        QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
        ASSERT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
        EXPECT_EQ(linhas(), 3);
        // After storing, the row keeps its place at the end.
        EXPECT_EQ(celula(2, 1), u"2025"_qs);
    }
}

// A link longer than its field shows its start while browsing (it showed its end).
TEST_F(JulgamentoContas, ALongLinkShowsItsStartWhileBrowsing)
{
    const QString link = u"https://www.camara.saojoao.example.gov.br/transparencia/julgamento-das-contas/"_qs + QString(60, u'x');
    // There is no where clause, so both judgements get the long texts. This runs before the screen
    // opens, as the screen has to load them.
    m_conexao.execute(u"update JULGAMENTO_CONTAS set LINK_PUBLICACAO = ?, NUMERO_RESOLUCAO = ?"_qs, {link, link.left(50)});
    abre();
    for (DBEdit* campo : {m_tela->EdtLinkPub, m_tela->EdtResolDecisao}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        for (int linha : {0, 1}) {
            m_tela->DBGrid1->setCurrentIndex(m_tela->DBGrid1->model()->index(linha, 1));
            // The text must really be wider than its field, otherwise its start would show in any
            // case.
            ASSERT_GT(campo->fontMetrics().horizontalAdvance(campo->text()), campo->width());
            // the character drawn at the field's left edge is the first one
            EXPECT_EQ(campo->cursorPositionAt(QPoint(campo->contentsRect().left() + 4, campo->height() / 2)), 0) << linha;
        }
    }
}

// The grid's titles are the field names, each whole in its column.
TEST_F(JulgamentoContas, GridTitlesAreWhole)
{
    abre();
    const QHeaderView* titulos = m_tela->DBGrid1->horizontalHeader();
    ASSERT_EQ(titulos->count(), 10);
    for (int i = 0; i < titulos->count(); ++i) {
        const QString titulo = titulos->model()->headerData(i, Qt::Horizontal).toString();
        // The column needs the width of its title in the header's font plus 8 pixels of room.
        EXPECT_GE(titulos->sectionSize(i), titulos->fontMetrics().horizontalAdvance(titulo) + 8) << titulo.toStdString();
    }
}

TEST_F(JulgamentoContas, EnterAndArrowsMoveThroughTheEditors)
{
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    const QList<QWidget*> ordem = editores();
    for (int i = 0; i + 1 < ordem.size(); ++i) {
        SCOPED_TRACE(ordem[i]->objectName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), ordem[i]);
        // Even positions leave with Enter, odd ones with Down. The vote result stands at position
        // 3 and so gets Down, which has to move the focus instead of picking the next result.
        QTest::keyClick(ordem[i], i % 2 ? Qt::Key_Down : Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), ordem.last());
    QTest::keyClick(ordem.last(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), ordem[ordem.size() - 2]);
    EXPECT_EQ(m_tela->CbResultVotacao->currentIndex(), 1);   // the arrows never changed the result
}

TEST_F(JulgamentoContas, ChangesAreStoredOrDroppedAndEscapeFollowsTheMode)
{
    abre();
    // Three rounds of editing: dropped with the button, dropped with Escape, then stored.
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(m_tela->EdtResolDecisao, u"Alterada"_qs);
    escolheResultado(2);
    QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
    confereModo(false);
    EXPECT_EQ(m_tela->EdtResolDecisao->text(), u"Decreto Legislativo 12/2026"_qs);
    // Index 1 is the stored result 2, so the choice of row 2 was undone together with the text.
    EXPECT_EQ(m_tela->CbResultVotacao->currentIndex(), 1);

    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(m_tela->EdtResolDecisao, u"Alterada"_qs);
    QTest::keyClick(m_tela.get(), Qt::Key_Escape);   // edit mode: Esc is "Cancelar"
    EXPECT_TRUE(m_tela->isVisible());
    confereModo(false);
    // Read from the database, not from the screen: neither of the dropped changes was sent.
    EXPECT_EQ(gravado(2023, "NUMERO_RESOLUCAO"), u"Decreto Legislativo 12/2026"_qs);

    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(m_tela->EdtResolDecisao, u"Decreto Legislativo 12/2026-A"_qs);
    digita(m_tela->EdtDtPublicacao, u"13022026"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
    confereModo(false);
    EXPECT_EQ(gravado(2023, "NUMERO_RESOLUCAO"), u"Decreto Legislativo 12/2026-A"_qs);
    EXPECT_EQ(gravado(2023, "DATA_PUBLICACAO"), u"13/02/2026"_qs);
    // The other judgement must stay as it was; an update that reached beyond the current row would
    // show here.
    EXPECT_EQ(gravado(2024, "NUMERO_RESOLUCAO"), u"Resolução 3/2026"_qs);

    QTest::keyClick(m_tela.get(), Qt::Key_Escape);   // view mode: Esc is "Sair"
    EXPECT_FALSE(m_tela->isVisible());
    // Leaving the screen closes its data set.
    EXPECT_FALSE(DM->cdsJulgamento_Contas.active());
}

TEST_F(JulgamentoContas, DeleteAsksFirstAndStoresAtOnce)
{
    abre();
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    m_mensagens.answer(Botao::Nao);
    QTest::mouseClick(m_tela->BtnExcluir, Qt::LeftButton);
    ASSERT_EQ(m_mensagens.shown().size(), 1u);
    EXPECT_EQ(m_mensagens.shown()[0].texto, u"Deseja realmente excluir o registro?"_qs);
    EXPECT_EQ(m_mensagens.shown()[0].tipo, MsgTipo::Confirmacao);
    EXPECT_EQ(m_mensagens.shown()[0].botoes, Botao::Sim | Botao::Nao);
    EXPECT_EQ(quantos(), 2);
    EXPECT_EQ(linhas(), 2);

    // No row is selected in between: after the first deletion the remaining judgement becomes
    // current, and the second click removes it.
    for (int vez = 0; vez < 2; ++vez) {
        m_mensagens.answer(Botao::Sim);
        QTest::mouseClick(m_tela->BtnExcluir, Qt::LeftButton);
    }
    EXPECT_EQ(quantos(), 0);
    EXPECT_EQ(linhas(), 0);
    EXPECT_FALSE(DM->Conexao.inTransaction());

    // nothing left to delete: the data sets' own error, and nothing else happens
    m_mensagens.clear();
    m_mensagens.answer(Botao::Sim);
    QTest::mouseClick(m_tela->BtnExcluir, Qt::LeftButton);
    // The last message is compared, as the question may have come before it.
    EXPECT_EQ(m_mensagens.texts().last(), u"Operação inválida em uma tabela vazia!!"_qs);
    confereModo(false);
}

// The database refuses: nothing is kept, its reason is shown, and the screen shows what the
// database holds - the typed values to correct, or the row whose deletion failed.
TEST_F(JulgamentoContas, RefusedStoreAndDeleteShowTheReasonAndLoseNothing)
{
    exec(u"CREATE EXCEPTION E_JULGAMENTO_RECUSADO 'Julgamento bloqueado pelo tribunal'"_qs);
    // The trigger refuses a deletion, and an update only when the vehicle is 9, so the same edit
    // can fail first and succeed once that value is corrected.
    exec(u"CREATE TRIGGER JULGAMENTO_RECUSA FOR JULGAMENTO_CONTAS BEFORE UPDATE OR DELETE AS BEGIN "
         "IF (DELETING OR NEW.VEICULO_PUBLICACAO = 9) THEN EXCEPTION E_JULGAMENTO_RECUSADO; END"_qs);
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(m_tela->EdtVeicPub, u"9"_qs);
    digita(m_tela->EdtResolDecisao, u"Nova"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    // Two messages in this order: the database's reason, then the screen's own.
    ASSERT_EQ(m_mensagens.shown().size(), 2u) << m_mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_mensagens.shown()[0].texto.contains(u"Julgamento bloqueado pelo tribunal"_qs));
    EXPECT_EQ(m_mensagens.shown()[1].texto, u"Erro ao gravar!!!"_qs);
    EXPECT_EQ(m_mensagens.shown()[1].titulo, u"OK"_qs);
    EXPECT_EQ(m_mensagens.shown()[1].tipo, MsgTipo::Erro);
    // The refused row stays open for correction with its typed values, while the transaction is
    // already over and the database holds the old text.
    confereModo(true);
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_EQ(m_tela->EdtResolDecisao->text(), u"Nova"_qs);
    EXPECT_EQ(gravado(2023, "NUMERO_RESOLUCAO"), u"Decreto Legislativo 12/2026"_qs);

    m_mensagens.clear();
    // Only the vehicle is corrected. The resolution is not typed again, yet "Nova" is stored,
    // which proves that the refused change was kept.
    digita(m_tela->EdtVeicPub, u"2"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(gravado(2023, "NUMERO_RESOLUCAO"), u"Nova"_qs);
    EXPECT_EQ(gravado(2023, "VEICULO_PUBLICACAO"), u"2"_qs);

    m_mensagens.answer(Botao::Sim);
    QTest::mouseClick(m_tela->BtnExcluir, Qt::LeftButton);
    // Three this time: the question comes first, then the reason and the screen's own message.
    ASSERT_EQ(m_mensagens.shown().size(), 3u) << m_mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_mensagens.shown()[1].texto.contains(u"Julgamento bloqueado pelo tribunal"_qs));
    EXPECT_EQ(m_mensagens.shown()[2].texto, u"Erro ao Excluir!!!"_qs);
    EXPECT_EQ(quantos(), 2);
    EXPECT_EQ(linhas(), 2);   // the row still in the database is still in the list
    EXPECT_FALSE(DM->Conexao.inTransaction());
    confereModo(false);
}

} // namespace
