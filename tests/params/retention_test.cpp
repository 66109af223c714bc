// The retention-type screen and its pick list, driven by keys and clicks on a real database.
#include "params/code_list_dm.h"
#include "params/code_list_form.h"
#include "params/retention_dm.h"
#include "params/retention_form.h"
#include "params_fixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::params;

namespace {

// Grid column numbers, in the order of the expected titles. The enum is unscoped so that its
// values pass as int.
enum { Empresa, Ficha, Fonte, Receita, CodTce };

// Ficha 900 exists in two entities (each with its own code), 901 is used only by a withholding
// on a commitment, 950 by no withholding at all.
const char* const kFichas[] = {
    "insert into RECTAB (PK_RECTAB, DB, CODRE, NOMRE) values (1, 1, '1.1', 'IRRF retido na fonte')",
    "insert into RECTAB (PK_RECTAB, DB, CODRE, NOMRE) values (2, 1, '1.2', 'INSS retido')",
    "insert into RECDIS (PK_RECDIS, DB, EMPRESA, FICHA, CODRE, FONINDUSO, FONGRUPO, COD_TCE)"
    " values (11, 1, 1, 900, '1.1', '1', '500', '2')",
    "insert into RECDIS (PK_RECDIS, DB, EMPRESA, FICHA, CODRE, FONINDUSO, FONGRUPO, COD_TCE)"
    " values (12, 2, 2, 900, '1.1', '1', '500', '2')",
    "insert into RECDIS (PK_RECDIS, DB, EMPRESA, FICHA, CODRE, FONINDUSO, FONGRUPO, COD_TCE)"
    " values (13, 1, 1, 901, '1.2', '2', '501', null)",
    "insert into RECDIS (PK_RECDIS, DB, EMPRESA, FICHA, CODRE, FONINDUSO, FONGRUPO, COD_TCE)"
    " values (14, 1, 1, 950, '1.2', '1', '500', '9')",
    "insert into DESCSUB (PK_DESCSUB, DB, PKEMP, NUMSUB, FICHA, VALOR) values (1, 1, 10, 1, 900, 12.50)",
    "insert into DESCEMP (PK_DESCEMP, DB, PKEMP, FICHA, VALOR) values (1, 1, 11, 901, 30.00)",
};

// Adds the withholding rows and the screen to the shared fixture. The screen has a view mode and
// an edit mode, and most tests move between them with BtnAlterar, BtnOk and BtnCancel, checking
// each state with confereModo.
class TipoRetencao : public test::ParameterScreen {
protected:
    void SetUp() override
    {
        // The base opens the connection used below; the rows are inserted before any screen loads
        // them.
        ParameterScreen::SetUp();
        for (const char* sql : kFichas)
            m_conexao.execute(QString::fromUtf8(sql));
    }

    void TearDown() override
    {
        // The screen goes first, because the base's TearDown destroys the data module it works
        // with.
        m_tela.reset();
        ParameterScreen::TearDown();
    }

    void abre()
    {
        // FormShow is called by hand before show, so the rows are in place when the window
        // appears. A failed ASSERT leaves this helper only, not the calling test.
        m_tela = std::make_unique<Tfrmretencao>();
        m_tela->FormShow();
        m_tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_tela.get()));
    }

    QTableView* grade() const { return m_tela->DBGrid1; }
    QModelIndex celula(int linha, int coluna = CodTce) const { return grade()->model()->index(linha, coluna); }
    // A null code reads as an empty text here; gravado tells the two apart.
    QString texto(int linha, int coluna = CodTce) const { return celula(linha, coluna).data().toString(); }
    QString titulo(int coluna) const { return grade()->model()->headerData(coluna, Qt::Horizontal).toString(); }

    // Types a code into the cell as the user does: go to it, type, Enter.
    void digita(int linha, const QString& codigo)
    {
        grade()->setCurrentIndex(celula(linha));
        // The first character goes to the grid and the rest to the editor it opened: for "16", the
        // 1 opens the editor and replaces the old code, then 6 is added. This needs edit mode and
        // a code that is not empty.
        QTest::keyClicks(grade(), codigo.left(1));   // the first key opens the editor
        auto* editor = qobject_cast<QLineEdit*>(grade()->indexWidget(celula(linha)));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, codigo.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the queued end of the edit run, so the next step does not meet an editor that is
        // still closing.
        QCoreApplication::processEvents();
    }

    // What another attachment reads; null shows as "<null>".
    QString gravado(int pk)
    {
        // Rows are looked up by PK_RECDIS because the ficha number is not unique: 900 is both key
        // 11 and key 12.
        const data::DataSet ds = m_conexao.query(u"select COD_TCE from RECDIS where PK_RECDIS = ?"_qs, {pk});
        return ds.isNull(u"COD_TCE"_qs) ? u"<null>"_qs : ds.text(u"COD_TCE"_qs);
    }

    // Enabled state of Alterar, Confirmar, Cancelar, Sair and the grid, and the code column's title.
    void confereModo(bool edicao)
    {
        EXPECT_EQ(m_tela->BtnAlterar->isEnabled(), !edicao);
        EXPECT_EQ(m_tela->BtnSair->isEnabled(), !edicao);
        EXPECT_EQ(m_tela->BtnOk->isEnabled(), edicao);
        EXPECT_EQ(m_tela->BtnCancel->isEnabled(), edicao);
        // The grid stays enabled in both modes, so rows can be selected and columns resized while
        // viewing. What changes is whether the code cells can be edited.
        EXPECT_TRUE(grade()->isEnabled());
        EXPECT_EQ(m_tela->emEdicao(), edicao);
        EXPECT_EQ(titulo(CodTce), edicao ? u"Tipo LUVEN(F2)"_qs : u"Tipo LUVEN"_qs);
        // Row 0 stands for all the rows here; its other four columns must stay read-only in either
        // mode.
        EXPECT_EQ(bool(celula(0).flags() & Qt::ItemIsEditable), edicao);
        for (int coluna : {Empresa, Ficha, Fonte, Receita})
            EXPECT_FALSE(celula(0, coluna).flags() & Qt::ItemIsEditable);
    }

    // Members of the derived class are destroyed before those of the base, so the screen goes
    // before m_dm even if TearDown did not run.
    std::unique_ptr<Tfrmretencao> m_tela;
};

TEST_F(TipoRetencao, ListsTheFichasOfWithholdingsByEntityAndFicha)
{
    abre();
    // Only the start is compared, so the version number that follows is free to change.
    EXPECT_TRUE(m_tela->windowTitle().startsWith(u"ZUM/AR (Vrs. "_qs));
    EXPECT_EQ(m_tela->PnTitulo->text(), u"   Tipos de Retenção"_qs);
    const QStringList titulos{u"Ent."_qs, u"Ficha"_qs, u"Fonte"_qs, u"Retenção"_qs, u"Tipo LUVEN"_qs};
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(titulo(c), titulos[c]);

    // Rows are ordered by entity, then ficha, so grid rows 0, 1 and 2 are keys 11, 13 and 12; the
    // other tests depend on this mapping. Fonte joins FONINDUSO and FONGRUPO: '1' and '500' give
    // 1500, '2' and '501' give 2501.
    const QStringList esperadas{u"1|900|1500|IRRF retido na fonte|2"_qs, u"1|901|2501|INSS retido|"_qs,
                                u"2|900|1500|IRRF retido na fonte|2"_qs};
    QStringList linhas;
    for (int l = 0; l < grade()->model()->rowCount(); ++l)
        linhas << QStringList{texto(l, Empresa), texto(l, Ficha), texto(l, Fonte), texto(l, Receita), texto(l)}.join(u'|');
    EXPECT_EQ(linhas, esperadas);   // ficha 950 has no withholding
    confereModo(false);
}

// Two entities share ficha 900: the code typed for one must not reach the other.
TEST_F(TipoRetencao, ConfirmStoresEachCodeOnItsOwnRowOnly)
{
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    confereModo(true);
    // Row 0 is key 11 and row 1 is key 13. Key 12 has the same ficha as key 11, so its unchanged 2
    // below shows that the update goes by row and not by ficha number.
    digita(0, u"16"_qs);
    digita(1, u"3"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);

    EXPECT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(gravado(11), u"16"_qs);
    EXPECT_EQ(gravado(12), u"2"_qs);
    EXPECT_EQ(gravado(13), u"3"_qs);
    // Ficha 950 is not listed in the grid, and saving leaves it alone.
    EXPECT_EQ(gravado(14), u"9"_qs);
    EXPECT_FALSE(DM->Conexao.inTransaction());
    confereModo(false);
    EXPECT_EQ(texto(0), u"16"_qs);   // the grid keeps what was stored, without a reload

    // a cleared code is stored as null; Confirmar without changes just goes back to view mode
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    grade()->setCurrentIndex(celula(0));
    // The editor is opened directly because digita needs a first character to type, and clearing
    // has none.
    grade()->edit(celula(0));
    auto* editor = qobject_cast<QLineEdit*>(grade()->indexWidget(celula(0)));
    ASSERT_NE(editor, nullptr);
    editor->clear();
    // The editor is still open at this click, so Confirmar has to take its emptied text as well.
    // The result is null, not an empty text.
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_EQ(gravado(11), u"<null>"_qs);
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_TRUE(m_mensagens.shown().empty());
    confereModo(false);
}

TEST_F(TipoRetencao, CodeCellTakesAtMostTheColumnsTwoCharacters)
{
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    // The third character is dropped while typing, which leaves 12.
    digita(2, u"123"_qs);
    EXPECT_EQ(texto(2), u"12"_qs);
    // Goes straight to the model, without the editor's limit. The five characters are trimmed to 7
    // and accepted; cutting the raw text to two characters first would have left only spaces.
    EXPECT_TRUE(grade()->model()->setData(celula(2), u"  7  "_qs, Qt::EditRole));
    EXPECT_EQ(texto(2), u"7"_qs);
}

// After "Alterar" the titles turned grey and the columns could no longer be resized: the mode
// switch reached the grid's header. A drag on a title's edge widens its column in both modes.
TEST_F(TipoRetencao, ColumnsResizeByTheirTitlesInBothModes)
{
    abre();
    QHeaderView* titulos = grade()->horizontalHeader();
    // View mode has to come first, as the click on Alterar moves the same screen into edit mode
    // for the second pass.
    for (const bool edicao : {false, true}) {
        SCOPED_TRACE(edicao);
        if (edicao)
            QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
        EXPECT_TRUE(titulos->isEnabled());
        EXPECT_TRUE(titulos->viewport()->isEnabled());
        EXPECT_TRUE(grade()->viewport()->isEnabled());
        // Measured again in each pass, because the first one has already widened the column by 30.
        const int largura = titulos->sectionSize(Ficha);
        // The last pixel of the column's title, inside the area where the header takes a press as
        // a resize.
        const QPoint borda(titulos->sectionViewportPosition(Ficha) + largura - 1, titulos->height() / 2);
        QTest::mousePress(titulos->viewport(), Qt::LeftButton, {}, borda);
        QTest::mouseMove(titulos->viewport(), borda + QPoint(30, 0));
        QTest::mouseRelease(titulos->viewport(), Qt::LeftButton, {}, borda + QPoint(30, 0));
        EXPECT_EQ(titulos->sectionSize(Ficha), largura + 30);
    }
}

TEST_F(TipoRetencao, CancelAndEscapeDropTheEditsAndEscapeThenLeaves)
{
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(0, u"5"_qs);
    QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
    confereModo(false);
    // The typed 5 is gone and the cell shows the stored code again.
    EXPECT_EQ(texto(0), u"2"_qs);

    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(1, u"6"_qs);
    // The key goes to the window. One Escape ends the edit mode only, and a second one is needed
    // to leave.
    QTest::keyClick(m_tela.get(), Qt::Key_Escape);   // edit mode: Esc is "Cancelar"
    EXPECT_TRUE(m_tela->isVisible());
    confereModo(false);
    EXPECT_EQ(texto(1), QString());

    QTest::keyClick(m_tela.get(), Qt::Key_Escape);   // view mode: Esc is "Sair"
    EXPECT_FALSE(m_tela->isVisible());
    EXPECT_EQ(m_tela->result(), QDialog::Rejected);
    // Read after both ways of dropping edits, so neither the 5 nor the 6 can have been written.
    EXPECT_EQ(gravado(11), u"2"_qs);
    EXPECT_EQ(gravado(13), u"<null>"_qs);
    EXPECT_FALSE(DM->Conexao.inTransaction());
}

TEST_F(TipoRetencao, F2PicksTheCodeFromTheRetentionListOnlyInEditMode)
{
    abre();
    grade()->setFocus();
    grade()->setCurrentIndex(celula(1, Receita));
    // Starts as true so that the false expected below can come only from the queued check having
    // run.
    bool vista = true;
    naJanelaModal<TFrmLocIdentificador>([](TFrmLocIdentificador& l) { l.reject(); }, &vista);
    QTest::keyClick(grade(), Qt::Key_F2);
    // In view mode F2 starts no modal loop, so the timer is still pending after the key and has to
    // be run here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(vista);   // view mode: F2 opens nothing

    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    // The current cell is in the Receita column on purpose: F2 works from another column, and the
    // picked code still goes to the row's code cell.
    grade()->setCurrentIndex(celula(1, Receita));
    naJanelaModal<TFrmLocIdentificador>([](TFrmLocIdentificador& l) {
        // Index 18 is the nineteenth entry, code 19. It is selected and then cancelled, to show
        // that selecting alone changes nothing.
        l.DBGrid1->setCurrentIndex(l.DBGrid1->model()->index(18, 1));   // "Faltas"
        QTest::mouseClick(l.BtnCancel, Qt::LeftButton);
    }, &vista);
    // The call returns only after the list has closed, since the modal loop runs inside the key
    // event. That is why the answer is queued before it.
    QTest::keyClick(grade(), Qt::Key_F2);
    EXPECT_TRUE(vista);
    EXPECT_EQ(texto(1), QString());   // cancelled: the code stays as it was

    naJanelaModal<TFrmLocIdentificador>([](TFrmLocIdentificador& l) {
        l.DBGrid1->setCurrentIndex(l.DBGrid1->model()->index(18, 1));
        QTest::mouseClick(l.BtnOk, Qt::LeftButton);
    });
    QTest::keyClick(grade(), Qt::Key_F2);
    EXPECT_EQ(texto(1), u"19"_qs);

    // a double click on a row confirms it
    naJanelaModal<TFrmLocIdentificador>([](TFrmLocIdentificador& l) {
        const QModelIndex isso = l.DBGrid1->model()->index(9, 1);
        // A row scrolled out of view has no point on the viewport to click, so it is brought in
        // before its rectangle is taken.
        l.DBGrid1->scrollTo(isso);
        const QPoint ponto = l.DBGrid1->visualRect(isso).center();
        // A real double click starts with a single one, which makes the row current before the
        // second press confirms it.
        QTest::mouseClick(l.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(l.DBGrid1->viewport(), Qt::LeftButton, {}, ponto);
    });
    QTest::keyClick(grade(), Qt::Key_F2);
    EXPECT_EQ(texto(1), u"10"_qs);

    // Until now the picked 10 was only an edit in the grid; this click stores it.
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_EQ(gravado(13), u"10"_qs);
}

// Runs without the database fixture: these lists are filled with no connection set up.
TEST(ListaIdentificadores, RetentionTypesInNumberOrderWithTheCourtsTexts)
{
    TdmLocIdentificador dm;
    dm.iniciaForm(3);
    QStringList codigos;
    for (dm.CdsIdent.first(); !dm.CdsIdent.eof(); dm.CdsIdent.next())
        codigos << dm.CdsIdent.text(u"Identificador"_qs);
    // The codes are texts, and sorted as such 10 would come before 2. The expected order is that
    // of the number in the ordem field.
    EXPECT_EQ(codigos.join(u' '), u"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19"_qs);

    struct Caso { const char* codigo; const char* descricao; };
    // Descriptions are compared character by character, including the uneven spacing after the
    // dash: there is a space in entry 7 and none in entry 12.
    const Caso casos[] = {
        {"3", "Outras Consignações"},
        {"7", "INSS (Educação \u2014 demais)"},
        {"12", "Previdência Própria (Educação \u2014demais)"},
        {"14", "Previdência Própria (Demais)"},
        {"19", "Faltas"},
    };
    for (const Caso& c : casos) {
        // locate moves the current record, which is the one the next two lines read.
        ASSERT_TRUE(dm.CdsIdent.locate({u"Identificador"_qs}, {QString::fromUtf8(c.codigo)}));
        EXPECT_EQ(dm.CdsIdent.text(u"Descricao"_qs), QString::fromUtf8(c.descricao));
        EXPECT_EQ(dm.CdsIdent.asInteger(u"ordem"_qs), QString::fromUtf8(c.codigo).toInt());
    }

    struct Lista { int tag; int linhas; const char* primeiro; const char* titulo; const char* coluna; };
    // Tag 7 belongs to no list: it gives no rows and an empty code, with the same titles as tag 0.
    const Lista listas[] = {
        {0, 14, "01", "   Identificador da Unidade Executora", "Identificador"},
        {1, 6, "1", "   Tipo de Conta Bancária", "Tipo"},
        {2, 4, "1", "   Classificação de Conta Bancária", "Classif."},
        {3, 19, "1", "   Tipo de Retenção", "Tipo"},
        {7, 0, "", "   Identificador da Unidade Executora", "Identificador"},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.tag);
        TFrmLocIdentificador forma;
        // The tag selects the list and has to be set before FormShow, which fills the form from
        // it. A new form for each tag keeps one list from affecting the next.
        forma.setProperty("tag", l.tag);
        forma.FormShow();
        EXPECT_EQ(forma.DBGrid1->model()->rowCount(), l.linhas);
        EXPECT_EQ(forma.identificador(), QString::fromUtf8(l.primeiro));
        EXPECT_EQ(forma.PnTitulo->text(), QString::fromUtf8(l.titulo));
        EXPECT_EQ(forma.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8(l.coluna));
        EXPECT_EQ(forma.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), u"Descrição"_qs);
    }
}

// The database refuses one row: nothing is kept, the error is shown, the edits stay to be
// corrected, and Cancelar brings back what the database holds.
TEST_F(TipoRetencao, RefusedRowRollsBackEverythingAndKeepsEditMode)
{
    // The exception must exist before the trigger can name it. Only 99 is refused, so the 4 typed
    // in row 0 is a valid change that the rollback has to undo.
    exec(u"CREATE EXCEPTION E_TIPO_RECUSADO 'Tipo 99 recusado pelo cadastro'"_qs);
    exec(u"CREATE TRIGGER RECDIS_RECUSA FOR RECDIS BEFORE UPDATE AS BEGIN "
         "IF (NEW.COD_TCE = '99') THEN EXCEPTION E_TIPO_RECUSADO; END"_qs);
    abre();
    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(0, u"4"_qs);
    digita(1, u"99"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);

    // The database's message comes first and the screen's general one second.
    ASSERT_EQ(m_mensagens.shown().size(), 2u) << m_mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_mensagens.shown()[0].texto.contains(u"Tipo 99 recusado pelo cadastro"_qs));
    EXPECT_EQ(m_mensagens.shown()[1].texto, u"Erro ao Gravar!"_qs);
    EXPECT_EQ(m_mensagens.shown()[1].tipo, MsgTipo::Erro);
    EXPECT_EQ(gravado(11), u"2"_qs);
    EXPECT_EQ(gravado(13), u"<null>"_qs);
    EXPECT_FALSE(DM->Conexao.inTransaction());
    // A failed save must not fall back to view mode, or the kept edits could not be corrected.
    confereModo(true);
    EXPECT_EQ(texto(0), u"4"_qs);
    EXPECT_EQ(texto(1), u"99"_qs);

    m_mensagens.clear();
    // Only row 1 is corrected; the 4 stored for row 0 is the edit that survived the refused save.
    digita(1, u"17"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    EXPECT_TRUE(m_mensagens.shown().empty());
    EXPECT_EQ(gravado(11), u"4"_qs);
    EXPECT_EQ(gravado(13), u"17"_qs);

    QTest::mouseClick(m_tela->BtnAlterar, Qt::LeftButton);
    digita(1, u"99"_qs);
    QTest::mouseClick(m_tela->BtnOk, Qt::LeftButton);
    QTest::mouseClick(m_tela->BtnCancel, Qt::LeftButton);
    // Cancelling after a second refusal returns to 17, the code last stored, and not to the null
    // the row had when the screen opened.
    EXPECT_EQ(texto(1), u"17"_qs);
    confereModo(false);
}

TEST_F(TipoRetencao, CellsKeepTheScreensColours)
{
    abre();
    grade()->setFocus();
    grade()->setCurrentIndex(celula(2, Empresa));   // the row of entity 2 is selected
    // Takes a new picture at each call, so colours read after the selection moves are current. The
    // pixel lies three in from the right edge at mid-height, and its position matches the image at
    // a device pixel ratio of 1.
    auto cor = [&](int linha, int coluna) {
        const QImage imagem = grade()->viewport()->grab().toImage();
        const QRect r = grade()->visualRect(celula(linha, coluna));
        return imagem.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(cor(0, Ficha), QColor(239, 239, 230));      // record 1: odd
    EXPECT_EQ(cor(1, Ficha), QColor(247, 247, 239));
    EXPECT_EQ(cor(0, CodTce), QColor(192, 220, 192));     // has a code
    EXPECT_EQ(cor(1, CodTce), QColor(255, 128, 128));     // has none
    EXPECT_EQ(cor(2, Ficha), QColor(255, 182, 108));      // selected row
    // This cell has a code, but the colour of the selected row wins over the one for filled codes.
    EXPECT_EQ(cor(2, CodTce), QColor(255, 182, 108));
    grade()->setCurrentIndex(celula(1, Ficha));
    // A missing code still stands out in the selected row, in a stronger red than the one it has
    // elsewhere.
    EXPECT_EQ(cor(1, CodTce), QColor(255, 0, 0));         // selected and empty
}

TEST_F(TipoRetencao, MainWindowCommandShowsTheScreenModallyAndFreesIt)
{
    int linhas = -1;
    // Queued before the blocking call below, which returns once Sair is clicked. If the window
    // never appeared, linhas would still be -1.
    naJanelaModal<Tfrmretencao>([&linhas](Tfrmretencao& t) {
        linhas = t.DBGrid1->model()->rowCount();
        QTest::mouseClick(t.BtnSair, Qt::LeftButton);
    });
    abreTipoRetencao(nullptr);
    EXPECT_EQ(linhas, 3);
    // The command owns the screen it opens, so none may be left among the top-level windows once
    // it returns.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Tfrmretencao*>(w), nullptr);
}

} // namespace
