/*
 * Drives the code-entry grid through real widgets and checks the result by a separate database
 * connection, so a test sees what was committed and not merely what the cells display. The fixture
 * inserts three rows, points the data module at the same database and records messages instead of
 * showing them. A typical test calls abre, edits cells, presses a button, then compares the cells,
 * gravado and the recorded messages. The last tests cover colours, the web link, the modal command
 * and the installation file. The fixture's SetUp has to finish before abre, because the screen
 * reads through DM.
 */
#include "core/dm.h"
#include "core/installation.h"
#include "params/management_units_delegate.h"
#include "params/management_units_dm.h"
#include "params/management_units_form.h"
#include "params/management_units_model.h"
#include "support/recording_messages.h"
#include "support/test_databases.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::params;

namespace {

// Both texts are compared in full, so any rewording on the screen has to be repeated here.
const QString kSucesso = u"Registro alterado com sucesso."_qs;
const QString kErro = u"Erro ao tentar alterar o registro."_qs;

// In codigo, nullptr stands for a database null and "" for an empty text. The grid displays both
// as blank, but they are stored differently.
struct Entidade { qint64 pk; int db; int empresa; const char* nome; const char* codigo; };
// The grid is expected to list the rows in this order. Row numbers and empresa differ in the last
// one: digita(2, ...) would edit the row that gravado(7) reads.
const Entidade kEntidades[] = {
    {1, 1, 1, "PREFEITURA MUNICIPAL DE SÃO JOÃO", nullptr},
    {2, 1, 2, "CÂMARA MUNICIPAL DE SÃO JOÃO", "4321"},
    {3, 2, 7, "FUNDO DE PREVIDÊNCIA", ""},
};

class UnidadeGestora : public test::KrdoDatabase {
protected:
    void SetUp() override
    {
        // The base comes first because m_conexao and m_path are used right after it.
        KrdoDatabase::SetUp();
        // The rows go in before a screen is opened, so its first load finds them. A default
        // QVariant binds null, which keeps row 0 distinct from the empty text of row 2.
        for (const Entidade& e : kEntidades)
            m_conexao.execute(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP) values (?, ?, ?, ?, ?)"_qs,
                              {e.pk, e.db, e.empresa, QString::fromUtf8(e.nome),
                               e.codigo ? QVariant(QString::fromUtf8(e.codigo)) : QVariant()});
        // The lines below reach the new module through the global DM, so it has to exist before
        // them.
        m_dm = std::make_unique<TDM>();
        // With no hook left to run before connecting, the parameters set here are the ones the
        // connection opens with.
        DM->Conexao.setBeforeConnect({});
        DM->Conexao.parameters().database = m_path;
        DM->Conexao.parameters().user = u"SYSDBA"_qs;
        DM->Conexao.parameters().password.clear();
    }

    void TearDown() override
    {
        // Teardown reverses the set-up: the screen goes before the module whose data it uses, and
        // the module goes before the base class finishes with the database.
        m_tela.reset();
        m_dm.reset();
        KrdoDatabase::TearDown();
    }

    // An ASSERT inside a helper returns from the helper only. The calling test runs on after a
    // failure here, so m_tela is already set by then.
    void abre()
    {
        m_tela = std::make_unique<TFTolveEntidade>();
        m_tela->FormShow();
        m_tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_tela.get()));
    }

    // The index is built anew at each call, since a kept one may no longer be valid once the model
    // has reloaded.
    QModelIndex celula(int linha, int coluna = EntidadesModel::CodAudesp) const
    {
        return m_tela->DBGrid1->model()->index(linha, coluna);
    }
    // Null and empty codes both come back as an empty string; use gravado to tell them apart.
    QString textoCelula(int linha, int coluna = EntidadesModel::CodAudesp) const
    {
        return celula(linha, coluna).data().toString();
    }

    // Types into the code cell as the user does: open the editor, replace its text, Enter.
    void digita(int linha, const QString& texto)
    {
        QTableView* grade = m_tela->DBGrid1;
        grade->setCurrentIndex(celula(linha));
        grade->edit(celula(linha));
        // The open editor is found through its cell. A null result means that the view opened
        // none, for instance because the cell is not editable.
        auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(celula(linha)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // keyClicks with an empty text would press nothing and leave the old code in place, so
        // clearing needs a key of its own: Delete removes the selected text.
        if (texto.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();   // the view ends the edit from a queued call
        ASSERT_EQ(grade->indexWidget(celula(linha)), nullptr);
    }

    // What a new query of another attachment sees; null shows as "<null>".
    QString gravado(int empresa)
    {
        // The parameter is the empresa number, not the grid row. An empty result means an empty
        // text was stored, since null is reported separately.
        const data::DataSet ds = m_conexao.query(u"select CODAUDESP from TABEMPRESA where EMPRESA = ?"_qs, {empresa});
        return ds.isNull(u"CODAUDESP"_qs) ? u"<null>"_qs : ds.text(u"CODAUDESP"_qs);
    }

    // Members are destroyed in reverse order, so even without TearDown the screen would go before
    // the data module.
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TFTolveEntidade> m_tela;
    // Being a member, it exists before SetUp runs, so messages raised during set-up are recorded
    // too.
    test::RecordingMessages m_mensagens;
};

TEST_F(UnidadeGestora, ListsEveryEntityWithOnlyTheCodeEditable)
{
    abre();
    ASSERT_EQ(m_tela->DBGrid1->model()->rowCount(), 3);
    // Walks the grid and the array in step, which also proves the row order. The null code of row
    // 0 has to read as an empty text.
    for (int linha = 0; linha < 3; ++linha) {
        const Entidade& e = kEntidades[linha];
        EXPECT_EQ(textoCelula(linha, EntidadesModel::Empresa), QString::number(e.empresa));
        EXPECT_EQ(textoCelula(linha, EntidadesModel::Nome), QString::fromUtf8(e.nome));
        EXPECT_EQ(textoCelula(linha), QString::fromUtf8(e.codigo ? e.codigo : ""));
        EXPECT_FALSE(celula(linha, EntidadesModel::Empresa).flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(celula(linha, EntidadesModel::Nome).flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(celula(linha).flags() & Qt::ItemIsEditable);
    }
    EXPECT_TRUE(m_mensagens.shown().empty());
}

TEST_F(UnidadeGestora, ConfirmStoresEditedAndClearedCodesInOneGo)
{
    abre();
    // One save covers three cases: null becomes 1234, 4321 becomes null, and the empty text of row
    // 2 is not touched.
    digita(0, u"1234"_qs);
    digita(1, QString());
    QTest::mouseClick(m_tela->btnOK, Qt::LeftButton);

    EXPECT_EQ(m_mensagens.texts(), QStringList{kSucesso});
    EXPECT_EQ(gravado(1), u"1234"_qs);
    EXPECT_EQ(gravado(2), u"<null>"_qs);
    EXPECT_EQ(gravado(7), QString());   // untouched row keeps its empty text
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_TRUE(m_tela->isVisible());   // the window stays open after OK
    // No pending changes remain after the save, so a second OK would have nothing to send again.
    EXPECT_EQ(m_tela->dm()->cdsEntidade.changeCount(), 0);
}

TEST_F(UnidadeGestora, ConfirmTakesTheTextOfACellStillBeingEdited)
{
    abre();
    QTableView* grade = m_tela->DBGrid1;
    grade->setCurrentIndex(celula(0));
    grade->edit(celula(0));
    auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(celula(0)));
    ASSERT_NE(editor, nullptr);
    // Row 0 has no code, so the typed 77 is the whole text. Enter is not pressed: the value is
    // still only in the editor when OK runs, and OK has to fetch it from there.
    QTest::keyClicks(editor, u"77"_qs);
    m_tela->btnOK->click();   // as its shortcut does, without taking the focus from the editor

    EXPECT_EQ(m_mensagens.texts(), QStringList{kSucesso});
    EXPECT_EQ(gravado(1), u"77"_qs);
}

TEST_F(UnidadeGestora, ConfirmWithoutChangesStillReportsSuccess)
{
    abre();
    m_tela->btnOK->click();
    EXPECT_EQ(m_mensagens.texts(), QStringList{kSucesso});
    // An OK with nothing to write must not leave a transaction open either.
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_EQ(gravado(2), u"4321"_qs);
}

TEST_F(UnidadeGestora, LeavingWithoutOkStoresNothingAndAsksNothing)
{
    // The two ways out share one database. The second pass can expect 4321 only because the first
    // stored nothing.
    const std::function<void(TFTolveEntidade&)> saidas[] = {
        [](TFTolveEntidade& tela) { QTest::mouseClick(tela.btncancelar, Qt::LeftButton); },
        [](TFTolveEntidade& tela) { QTest::keyClick(&tela, Qt::Key_Escape); },
    };
    for (const auto& sai : saidas) {
        abre();
        digita(1, u"9"_qs);
        sai(*m_tela);
        EXPECT_FALSE(m_tela->isVisible());
        // The screen is destroyed before the database is read, so a write made while closing or
        // destroying it would be noticed.
        m_tela.reset();
        EXPECT_EQ(gravado(2), u"4321"_qs);
        EXPECT_TRUE(m_mensagens.shown().empty()) << m_mensagens.texts().join(u'\n').toStdString();
    }
}

// A row the database refuses undoes the rows written before it; all edits stay for the next OK.
TEST_F(UnidadeGestora, RefusedRowRollsBackTheWholeSaveAndKeepsTheEdits)
{
    // The exception has to exist before the trigger that names it. The trigger refuses 999 only,
    // so 1234 in row 0 gets through and there is an earlier write to undo.
    exec(u"CREATE EXCEPTION E_CODIGO_RECUSADO 'Codigo 999 recusado pelo cadastro'"_qs);
    exec(u"CREATE TRIGGER TABEMPRESA_RECUSA FOR TABEMPRESA BEFORE UPDATE AS BEGIN "
         "IF (NEW.CODAUDESP = '999') THEN EXCEPTION E_CODIGO_RECUSADO; END"_qs);
    abre();
    digita(0, u"1234"_qs);
    digita(1, u"999"_qs);
    m_tela->btnOK->click();

    // The database's own error comes first, then the general failure text.
    ASSERT_EQ(m_mensagens.shown().size(), 2u);
    EXPECT_EQ(m_mensagens.shown()[0].tipo, MsgTipo::Erro);
    EXPECT_TRUE(m_mensagens.shown()[0].texto.contains(u"Codigo 999 recusado pelo cadastro"_qs))
        << m_mensagens.shown()[0].texto.toStdString();
    EXPECT_EQ(m_mensagens.shown()[1].texto, kErro);
    // Row 0 was accepted before row 1 failed, so finding null here proves the rollback covered it
    // as well.
    EXPECT_EQ(gravado(1), u"<null>"_qs);
    EXPECT_EQ(gravado(2), u"4321"_qs);
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_EQ(textoCelula(0), u"1234"_qs);
    EXPECT_EQ(textoCelula(1), u"999"_qs);

    m_mensagens.clear();
    // Only the refused row is retyped. The 1234 stored afterwards for row 0 comes from the edit
    // kept since the first attempt.
    digita(1, u"555"_qs);
    m_tela->btnOK->click();
    EXPECT_EQ(m_mensagens.texts(), QStringList{kSucesso});
    EXPECT_EQ(gravado(1), u"1234"_qs);
    EXPECT_EQ(gravado(2), u"555"_qs);
}

TEST_F(UnidadeGestora, CodeCellAcceptsOnlyWholeNumbers)
{
    abre();
    struct Caso { const char* digitado; const char* fica; bool recusado; };
    // The cases build on each other in one cell: the refused ones come first and leave 4321, then
    // " 42 " becomes 42 and "+7" becomes 7, which is the value saved below. The eleven-digit
    // number would fit 64 bits, so the limit is narrower than that.
    const Caso casos[] = {
        {"abc", "4321", true},
        {"-", "4321", true},
        {"12,5", "4321", true},
        {"99999999999", "4321", true},   // beyond an integer
        {" 42 ", "42", false},
        {"+7", "7", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        m_mensagens.clear();
        // setData bypasses the editor, whose own filter would keep most of these texts from
        // reaching the model.
        const bool aceito = m_tela->DBGrid1->model()->setData(celula(1), QString::fromUtf8(c.digitado), Qt::EditRole);
        EXPECT_EQ(aceito, !c.recusado);
        EXPECT_EQ(textoCelula(1), QString::fromUtf8(c.fica));
        ASSERT_EQ(m_mensagens.shown().size(), c.recusado ? 1u : 0u);
        if (c.recusado) {
            EXPECT_TRUE(m_mensagens.shown()[0].texto.contains(QString::fromUtf8(c.digitado).trimmed()));
        }
    }
    m_tela->btnOK->click();
    EXPECT_EQ(gravado(2), u"7"_qs);

    // letters typed into the cell never reach it
    m_tela->DBGrid1->edit(celula(0));
    auto* editor = qobject_cast<QLineEdit*>(m_tela->DBGrid1->indexWidget(celula(0)));
    ASSERT_NE(editor, nullptr);
    // The cell starts blank and the editor drops a, b and the point, leaving 123.
    QTest::keyClicks(editor, u"1a2b.3"_qs);
    EXPECT_EQ(editor->text(), u"123"_qs);
}

TEST_F(UnidadeGestora, CellsKeepTheScreensColours)
{
    abre();
    digita(1, QString());                                    // a cleared code is drawn as missing
    m_tela->DBGrid1->setCurrentIndex(celula(0, EntidadesModel::Nome));
    const QImage imagem = m_tela->DBGrid1->viewport()->grab().toImage();
    // Samples the background three pixels in from the right edge at mid-height. Widget coordinates
    // are used directly as image coordinates, which holds at a device pixel ratio of 1.
    auto cor = [&](int linha, int coluna) {
        const QRect r = m_tela->DBGrid1->visualRect(celula(linha, coluna));
        return imagem.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(cor(0, EntidadesModel::Empresa), QColor(218, 218, 197));   // record 1: odd
    EXPECT_EQ(cor(1, EntidadesModel::Empresa), QColor(249, 249, 247));
    EXPECT_EQ(cor(0, EntidadesModel::Nome), QColor(255, 182, 108));      // current cell
    EXPECT_EQ(cor(1, EntidadesModel::CodAudesp), QColor(255, 128, 128)); // no code
    EXPECT_EQ(cor(2, EntidadesModel::CodAudesp), QColor(255, 128, 128));
    // Row 0 also holds the current cell, yet its code cell keeps the ordinary missing-code colour:
    // the highlight belongs to one cell, not to the row.
    EXPECT_EQ(cor(0, EntidadesModel::CodAudesp), QColor(255, 128, 128));

    m_tela->DBGrid1->setCurrentIndex(celula(2));
    // The earlier image predates the move of the current cell, so a new one is taken.
    const QImage atual = m_tela->DBGrid1->viewport()->grab().toImage();
    const QRect r = m_tela->DBGrid1->visualRect(celula(2));
    EXPECT_EQ(atual.pixelColor(r.right() - 3, r.center().y()), QColor(255, 0, 0));   // current and empty
}

// Qt calls the handler's slot by name, so the class needs Q_OBJECT and the moc include at the end.
class Navegador : public QObject {
    Q_OBJECT
public slots:
    void abre(const QUrl& url) { abertos << url; }

public:
    QList<QUrl> abertos;
};

TEST_F(UnidadeGestora, RegisterLinkOpensOnlyWebAddresses)
{
    // Unwanted schemes get a handler too, so an attempt to open one is recorded here instead of
    // going to the system.
    const QString esquemas[] = {u"http"_qs, u"https"_qs, u"file"_qs, u"ftp"_qs, u"javascript"_qs};
    Navegador navegador;
    for (const QString& e : esquemas)
        QDesktopServices::setUrlHandler(e, &navegador, "abre");
    // The installation settings are shared by the whole process, so the address is put back at the
    // end.
    const QString original = Installation::current().cardugAddress;
    abre();

    struct Caso { const char* endereco; bool abre; };
    const Caso casos[] = {
        {"https://www.tce.taumira.gov.br/cardug", true},
        {"HTTP://cadastro.example.org/ug?uf=TM", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/cardug", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        navegador.abertos.clear();
        m_mensagens.clear();
        // The address changes while the screen is open, so it has to be read at each click. The
        // link's own text, "cardug", is not the address.
        Installation::current().cardugAddress = QString::fromUtf8(c.endereco);
        emit m_tela->Label1->linkActivated(u"cardug"_qs);
        EXPECT_EQ(navegador.abertos.size(), c.abre ? 1 : 0);
        if (c.abre) {
            EXPECT_EQ(navegador.abertos.value(0), QUrl(QString::fromUtf8(c.endereco)));
        }
        EXPECT_EQ(m_mensagens.shown().size(), c.abre ? 0u : 1u);
        if (!c.abre && !m_mensagens.shown().empty()) {   // the address itself is never shown
            EXPECT_FALSE(m_mensagens.shown()[0].texto.contains(u"passwd"_qs));
        }
    }
    Installation::current().cardugAddress = original;
    // The handlers point at the local navegador and must be removed before it is destroyed; the
    // next test also relies on there being none.
    for (const QString& e : esquemas)
        QDesktopServices::unsetUrlHandler(e);
}

// On a computer without a browser the link did nothing the user could see: the address to
// open is told instead.
TEST_F(UnidadeGestora, RegisterLinkWithoutABrowserTellsTheAddress)
{
    const QString original = Installation::current().cardugAddress;
    Installation::current().cardugAddress = u"https://www.tce.taumira.gov.br/cardug"_qs;
    abre();
    // the test platform has no browser to hand the address to
    emit m_tela->Label1->linkActivated(u"cardug"_qs);
    // Restored before the checks, so a failing ASSERT cannot leave the changed address to later
    // tests.
    Installation::current().cardugAddress = original;
    ASSERT_EQ(m_mensagens.shown().size(), 1u);
    const Mensagem& aviso = m_mensagens.shown()[0];
    EXPECT_EQ(aviso.tipo, MsgTipo::Aviso);
    EXPECT_TRUE(aviso.texto.startsWith(u"Não foi possível abrir um navegador de internet neste computador."_qs))
        << aviso.texto.toStdString();
    EXPECT_TRUE(aviso.texto.endsWith(u"\rhttps://www.tce.taumira.gov.br/cardug"_qs)) << aviso.texto.toStdString();
}

TEST_F(UnidadeGestora, MainWindowCommandShowsTheScreenModallyAndFreesIt)
{
    int linhas = -1;
    // Queued before the blocking call, this runs inside the modal window's event loop. If no such
    // window is found, linhas stays at -1 and the check below fails.
    QTimer::singleShot(0, [&] {
        auto* tela = qobject_cast<TFTolveEntidade*>(QApplication::activeModalWidget());
        if (!tela)
            return;
        linhas = tela->DBGrid1->model()->rowCount();
        tela->btncancelar->click();
    });
    params::abreUnidadeGestora(nullptr);
    EXPECT_EQ(linhas, 3);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFTolveEntidade*>(w), nullptr);

    // a database that cannot be read fails the command before any window shows
    DM->Conexao.close();
    DM->Conexao.parameters().database = m_dir.filePath(u"AUSENTE.FDB"_qs);
    EXPECT_THROW(params::abreUnidadeGestora(nullptr), Error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(UnidadeGestoraInstalacao, RegisterAddressComesFromTheInstallationFile)
{
    QTemporaryDir pasta;
    // The folder is still empty here, so this is the default address.
    EXPECT_EQ(Installation::load(pasta.path()).cardugAddress, u"https://www.tce.taumira.gov.br/cardug"_qs);
    QFile ini(pasta.filePath(u"ZUMAR.INI"_qs));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Instalacao]\r\nEnderecoCARDUG=https://cardug.example.org/ug\r\n");
    // Closing flushes the buffered text, so the load below reads the whole file.
    ini.close();
    EXPECT_EQ(Installation::load(pasta.path()).cardugAddress, u"https://cardug.example.org/ug"_qs);
}

} // namespace

#include "management_units_test.moc"
