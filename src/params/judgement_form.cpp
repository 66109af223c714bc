/*
 * Runs a modal form in which a list and a set of field editors are bound to one query of the main
 * data module, so the row chosen in the list is the row the editors show. Inserting or altering
 * puts that query in edit state and enables the fields. Confirming checks the row, posts it into
 * the data set, sends it to the database and, on success, returns to view mode and reloads.
 * Cancelling or closing drops the row being edited and undoes open work on the connection. The
 * handlers of the edit buttons run through protegido, which catches what they let escape.
 */
#include "params/judgement_form.h"

#include "controls/db_date_edit.h"
#include "core/app_exception.h"
#include "core/dm.h"
#include "core/helpers.h"
#include "core/messages.h"
#include "params/data_edits.h"
#include "params/data_set_model.h"
#include "params/grid_delegate.h"
#include "params/saving.h"
#include "params/screen_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zumar::params {

namespace {

const char* const kCampos[] = {"DB", "EXERCICIO_JULGADO", "DATA_RECEBIMENTO", "NUMERO_RESOLUCAO", "DATA_PUBLICACAO",
                               "VEICULO_PUBLICACAO", "LINK_PUBLICACAO", "RESULTADO_VOTACAO", "PK_JULGAMENTO_CONTAS",
                               "DATA_SESSAO_VOTACAO"};

// Editors, list and handlers all reach the query through here, so they act on the same current
// row.
data::Query& julgamentos()
{
    return DM->cdsJulgamento_Contas;
}

void desfaz()
{
    // The namespace is spelled out because this helper hides the function of the same name that
    // takes a connection.
    params::desfaz(DM->Conexao);
}

// Only reports; undoing is left to the caller, and grava does it for a failed write but not for a
// failed post.
void erroAoGravar(const std::exception& e)
{
    if (faltaDeMemoria(e))
        AppException(e);   // said in Portuguese, the engine's text as the detail
    else
        mensagemOk(QStringLiteral("Erro ao Gravar!!!\rErro: ") + textoDoErro(e), MsgTipo::Personalizado);
}

// The editor stays bound to the shared query until the destructor clears its data source.
controls::TEvDBDateEdit* editorData(QWidget* pai, const char* nome, const char* campo)
{
    auto* e = new controls::TEvDBDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setShowButton(true);
    e->setDataSource(&julgamentos());
    e->setDataField(QLatin1String(campo));
    return e;
}

DBEdit* editorTexto(QWidget* pai, const char* nome, const char* campo)
{
    auto* e = new DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->liga(&julgamentos(), QLatin1String(campo));
    return e;
}

} // namespace

TfrmJulgamento_Contas::TfrmJulgamento_Contas(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmJulgamento_Contas"));
    setWindowTitle(QStringLiteral("Conjulgar Contas"));
    PnTitulo = painelTitulo(this, QStringLiteral("   Julgamento Contas"));
    BtnIncluir = botao(this, "BtnIncluir", QStringLiteral("&Inserir"));
    BtnAlterar = botao(this, "BtnAlterar", QStringLiteral("&Alterar"));
    BtnExcluir = botao(this, "BtnExcluir", QStringLiteral("&Excluir"));

    EdtExercicioJulgado = editorTexto(this, "EdtExercicioJulgado", "EXERCICIO_JULGADO");
    // confere tests the lower limit again before the row is stored.
    EdtExercicioJulgado->setFaixa(1900, 2099);
    EdtDtReceb = editorData(this, "EdtDtReceb", "DATA_RECEBIMENTO");
    EdtDtSessao = editorData(this, "EdtDtSessao", "DATA_SESSAO_VOTACAO");
    CbResultVotacao = new DBComboBox(this);
    CbResultVotacao->setObjectName(QStringLiteral("CbResultVotacao"));
    // Texts and numbers are matched by position: the second entry stands for 2, so both lists must
    // change together.
    CbResultVotacao->liga(&julgamentos(), QStringLiteral("RESULTADO_VOTACAO"),
                          {u"1 - Aprovada"_qs, u"2 - Aprovada com Ressalvas"_qs, u"3 - Rejeitada"_qs}, {1, 2, 3});
    EdtResolDecisao = editorTexto(this, "EdtResolDecisao", "NUMERO_RESOLUCAO");
    EdtDtPublicacao = editorData(this, "EdtDtPublicacao", "DATA_PUBLICACAO");
    EdtVeicPub = editorTexto(this, "EdtVeicPub", "VEICULO_PUBLICACAO");
    EdtLinkPub = editorTexto(this, "EdtLinkPub", "LINK_PUBLICACAO");

    // This order fixes the layout, the tab order and the match with rotulos below, which must have
    // as many entries. eventFilter and BtnOkClick also use the list to tell an editor from another
    // widget.
    m_editores = {EdtExercicioJulgado, EdtDtReceb, EdtDtSessao, CbResultVotacao,
                  EdtResolDecisao, EdtDtPublicacao, EdtVeicPub, EdtLinkPub};
    const char* const rotulos[] = {"Exercicio Julgado", "Data Recebimento", "Data Sessão", "Resultado da Votação",
                                   "Nº Resolução Decisão", "Data Publicação", "Veículo Publicação", "Linkin Publicação "};
    auto* campos = new QGridLayout;
    for (int i = 0; i < m_editores.size(); ++i) {
        m_editores[i]->installEventFilter(this);
        // Each block of four fields takes a row of labels and a row of editors below it: i = 5
        // gives linha 2 and coluna 1, so its label is in row 2 and its editor in row 3.
        const int linha = i / 4 * 2, coluna = i % 4;
        campos->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), this), linha, coluna);
        campos->addWidget(m_editores[i], linha + 1, coluna);
        if (i > 0)
            setTabOrder(m_editores[i - 1], m_editores[i]);
    }

    DBGrid1 = novaGrade(this);
    DBGrid1->setItemDelegate(new GradeDelegate(corLista, DBGrid1));
    gradeConsulta(DBGrid1);
    std::vector<ColunaGrade> colunas;
    for (const char* campo : kCampos)
        colunas.push_back({QLatin1String(campo), QLatin1String(campo)});
    m_modelo = std::make_unique<DataSetModel>(julgamentos(), std::move(colunas));
    // The list is for browsing; rows are changed through the editors above it.
    m_modelo->setEdicao(false);
    DBGrid1->setModel(m_modelo.get());
    acompanhaRegistro(DBGrid1, m_modelo.get(), julgamentos());
    // the field names are the titles: each column is at least as wide as its whole title
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    // The header has sections only once the model is set, so this must follow setModel.
    for (int i = 0; i < titulos->count(); ++i)
        titulos->resizeSection(i, std::max(titulos->sectionSize(i), titulos->sectionSizeHint(i)));

    BtnOk = botao(this, "BtnOk", QStringLiteral("&Confirmar"));
    BtnCancel = botao(this, "BtnCancel", QStringLiteral("Cancela&r"));
    BtnCancel->setProperty(DBEdit::kDescartaEdicao, true);
    BtnSair = botao(this, "BtnSair", QStringLiteral("Sair (Esc)"));
    connect(BtnIncluir, &QPushButton::clicked, this, [this] { protegido(&TfrmJulgamento_Contas::BtnIncluirClick); });
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { protegido(&TfrmJulgamento_Contas::BtnAlterarClick); });
    connect(BtnExcluir, &QPushButton::clicked, this, [this] { protegido(&TfrmJulgamento_Contas::BtnExcluirClick); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { protegido(&TfrmJulgamento_Contas::BtnOkClick); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { protegido(&TfrmJulgamento_Contas::BtnCancelClick); });
    // reject ends in done, so leaving this way closes the query and drops a pending edit just as
    // the window's close button does.
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* topo = new QHBoxLayout;
    for (QPushButton* b : {BtnIncluir, BtnAlterar, BtnExcluir})
        topo->addWidget(b);
    topo->addStretch();
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    for (QPushButton* b : {BtnOk, BtnCancel, BtnSair})
        rodape->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addLayout(topo);
    layout->addLayout(campos);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    resize(900, 520);
}

TfrmJulgamento_Contas::~TfrmJulgamento_Contas()
{
    // m_modelo is destroyed before the base class deletes the child widgets, so the grid lets go
    // of it first.
    DBGrid1->setModel(nullptr);
    // the editors belong to this window, the data set to the main data module
    for (DBEdit* e : {EdtExercicioJulgado, EdtResolDecisao, EdtVeicPub, EdtLinkPub})
        e->liga(nullptr, QString());
    CbResultVotacao->liga(nullptr, QString(), {}, {});
    for (controls::TEvDBDateEdit* e : {EdtDtReceb, EdtDtSessao, EdtDtPublicacao})
        e->setDataSource(nullptr);
}

void TfrmJulgamento_Contas::FormShow()
{
    // The fields are disabled before the load, so a load that throws still leaves the form in view
    // mode.
    modoConsulta();
    recarrega();
}

void TfrmJulgamento_Contas::modoConsulta()
{
    desabilitaCampos(this);
    CbResultVotacao->mostra();   // that routine empties combo boxes
}

// Drops a row still being edited, then runs the query again so that the list shows what the
// database holds. Nothing here puts the former current row back.
void TfrmJulgamento_Contas::recarrega()
{
    julgamentos().cancel();
    julgamentos().close();
    julgamentos().open();
}

// What a handler leaves unhandled goes to the program's error handler with nothing left open.
void TfrmJulgamento_Contas::protegido(void (TfrmJulgamento_Contas::*acao)())
{
    try {
        (this->*acao)();
    } catch (const std::exception& e) {
        // The undo comes first, so the connection's work is already undone when the error is
        // reported. The form's mode is not touched: fields a handler has enabled stay enabled.
        desfaz();
        AppException(e);
    }
}

void TfrmJulgamento_Contas::BtnIncluirClick()
{
    data::Query& cds = julgamentos();
    cds.append();
    cds.setValue(QStringLiteral("PK_JULGAMENTO_CONTAS"), -1);
    // Without a CadCli, or when it answers -1, the lowest DB of TABDB is used: with 3 and 7 in the
    // table, the new row gets 3.
    int db = DM->CadCli ? DM->CadCli->DB() : -1;
    if (db == -1) {
        // CdsAux is a shared helper query, so it is closed before this use and again once the
        // value is read.
        DM->CdsAux.close();
        DM->CdsAux.open(QStringLiteral("SELECT FIRST 1  db FROM TABDB order by db"));
        db = static_cast<int>(DM->CdsAux.asInteger(QStringLiteral("DB")));
        DM->CdsAux.close();
    }
    cds.setValue(QStringLiteral("DB"), db);
    // The fields must be enabled before the focus moves, since a disabled widget cannot take it.
    habilitaCampos(this);
    EdtExercicioJulgado->setFocus();
}

void TfrmJulgamento_Contas::BtnAlterarClick()
{
    // If this throws, the fields have not been enabled yet and the form stays in view mode.
    julgamentos().edit();
    habilitaCampos(this);
    EdtExercicioJulgado->setFocus();
}

// The checks in their order; the first that fails says so and takes the user to the field.
bool TfrmJulgamento_Contas::confere()
{
    const data::Query& cds = julgamentos();
    // Reads the data set, not the editors, so typed values must have been handed over before. A
    // text of spaces counts as empty.
    const auto vazio = [&cds](const char* campo) { return cds.text(QLatin1String(campo)).trimmed().isEmpty(); };
    struct Regra {
        bool falha;
        const char* mensagem;
        QWidget* foco;
    };
    // The whole table is evaluated when it is built, and its order decides which message appears:
    // with both the vote and the receipt date missing, the vote is reported. The vote is tested
    // twice, first as the entry chosen in the box and later as the value held by the field. A year
    // of 1899 fails and 1900 passes.
    const Regra regras[] = {
        {CbResultVotacao->currentIndex() < 0, "Resultado da Votação não pode ser vazio!!!", CbResultVotacao},
        {vazio("DATA_RECEBIMENTO"), "Data Recebimento não pode ser vazio!!!", EdtDtReceb},
        {vazio("DATA_SESSAO_VOTACAO"), "Data Sessão da Votação não pode ser vazio!!!", EdtDtSessao},
        {vazio("RESULTADO_VOTACAO"), "Resultado da Votação não pode ser vazio!!!", CbResultVotacao},
        {vazio("NUMERO_RESOLUCAO"), "Nº Resolução Decisão não pode ser vazio!!!", EdtResolDecisao},
        {vazio("DATA_PUBLICACAO"), "Data Publicação não pode ser vazio!!!", EdtDtPublicacao},
        {cds.asInteger(QStringLiteral("EXERCICIO_JULGADO")) < 1900, "Exercicio Julgado Inválido!!!", EdtExercicioJulgado},
    };
    for (const Regra& r : regras)
        if (r.falha) {
            caixaMensagem(QStringLiteral("OK"), QString::fromUtf8(r.mensagem), MsgTipo::Aviso);
            r.foco->setFocus();
            return false;
        }
    return true;
}

void TfrmJulgamento_Contas::BtnOkClick()
{
    // the editor being typed into hands its value over; one that refuses it keeps the focus
    BtnOk->setFocus();
    // A refused value stops the save here, before confere reads the data set.
    if (QWidget* foco = focusWidget(); foco && m_editores.contains(foco))
        return;
    if (confere())
        grava();
}

// Stores in two stages: post puts the row into the data set, then gravaAlteracoes sends it to the
// database and returns how many rows were refused. Only a count of zero reaches the end; the
// failure paths return earlier with the fields still enabled.
void TfrmJulgamento_Contas::grava()
{
    data::Query& cds = julgamentos();
    try {
        cds.post();
    } catch (const std::exception& e) {
        // Nothing has been sent to the database at this point, so there is no undo here.
        erroAoGravar(e);
        return;
    }
    // Cleared first so that an exception does not leave the count of an earlier store or delete
    // behind.
    Erros = 0;
    try {
        Erros = gravaAlteracoes(cds, DM->Conexao);
    } catch (const std::exception& e) {
        erroAoGravar(e);
        desfaz();
        return;
    }
    if (Erros > 0) {
        // The error is dereferenced only after at least one refused row has been counted.
        trataErroEspecifico(*cds.lastApplyError());
        caixaMensagem(QStringLiteral("OK"), QStringLiteral("Erro ao gravar!!!"), MsgTipo::Erro);
        return;   // edit mode stays, with what was typed
    }
    modoConsulta();
    recarrega();
}

void TfrmJulgamento_Contas::BtnExcluirClick()
{
    // Any answer other than Sim leaves the row alone.
    if (caixaMensagem(QString(), QStringLiteral("Deseja realmente excluir o registro?"), MsgTipo::Confirmacao,
                      Botao::Sim | Botao::Nao)
        != Botao::Sim)
        return;
    data::Query& cds = julgamentos();
    cds.remove();
    // An exception is not caught here as it is in grava: it goes up to protegido, which undoes the
    // work and reports it.
    Erros = gravaAlteracoes(cds, DM->Conexao);
    // The row has already left the data set, so the list is right without a reload.
    if (Erros == 0)
        return;
    trataErroEspecifico(*cds.lastApplyError());
    caixaMensagem(QStringLiteral("OK"), QStringLiteral("Erro ao Excluir!!!"), MsgTipo::Erro);
    recarrega();   // the row the database kept comes back into the list
}

void TfrmJulgamento_Contas::BtnCancelClick()
{
    julgamentos().cancel();   // before the editors are left: nothing typed is checked any more
    modoConsulta();
    // Undone before the reload, so the list is read again with no work of this form pending.
    desfaz();
    recarrega();
}

void TfrmJulgamento_Contas::done(int resultado)
{
    // The query is closed before QDialog::done, which hides the form and ends its modal loop, so
    // the caller goes on with the list already closed.
    julgamentos().cancel();
    julgamentos().close();
    desfaz();
    QDialog::done(resultado);
}

bool TfrmJulgamento_Contas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress || !m_editores.contains(qobject_cast<QWidget*>(objeto)))
        return QDialog::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() & Qt::AltModifier && (tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Up))
        return false;   // Alt+Down opens the vote list, as on any list
    // Enter and Down move forward through the tab order and Up moves back. Returning true keeps
    // the key from the editor and from the dialog, where Enter could press a default button.
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        focusNextChild();
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    default:
        break;
    }
    // the judged year takes digits only: any other character typed is dropped; shortcuts and
    // editing keys (Ctrl+A, Backspace) pass
    const QString texto = tecla->text();
    const bool atalho = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // True drops the key. In the year field "a" and "-" are dropped and "7" passes; Backspace
    // passes because its text is a control character, not a printable one. The empty test must
    // come before at(0), since keys such as the arrows carry no text.
    return objeto == EdtExercicioJulgado && !atalho && !texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isDigit();
}

void TfrmJulgamento_Contas::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close the form on Esc by itself, so the helper gets the key first and the base
    // class sees only what it leaves.
    if (!escCancelaOuSai(event, BtnCancel, BtnSair))
        QDialog::keyPressEvent(event);
}

void abreJulgamentoContas(QWidget* parent)
{
    abreCentrada<TfrmJulgamento_Contas>(parent);
}

} // namespace zumar::params
