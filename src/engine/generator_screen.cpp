/*
 * Builds the generator screen and turns its buttons into engine runs. The constructor creates the
 * widgets; the first show reads the fiscal year, adapts the boxes to it and creates the engine,
 * which receives the widgets through tela. A new reference ticks module boxes, and their toggles
 * tick the file boxes below. Both run buttons go through executa, whose count in m_execucoes tells
 * closeEvent to put off a close until the run returns. Many widgets are looked up by object name,
 * so names are part of the wiring.
 */
#include "engine/generator_screen.h"

#include "controls/date_edit.h"
#include "core/app_exception.h"
#include "core/dm.h"
#include "core/folder_dialog.h"
#include "core/helpers.h"
#include "core/messages.h"
#include "engine/engine_2023.h"
#include "engine/engine_2024.h"
#include "engine/engine_2025.h"
#include "engine/engine_2026.h"
#include "engine/file_boxes.h"
#include "engine/flow_layout.h"
#include "engine/status_icons.h"
#include "telemetry/show_hook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace zumar::engine {

namespace {

const QString kTituloPadrao = QStringLiteral("   GERADOR XML (Layout 2022)");
const QString kTituloDialogo = QStringLiteral("Selecione onde o Arquivo será Gerado");
// Shown by criaLegenda and measured by larguraDoProgresso, so both must use this same text.
const QString kLegendaProgresso = QStringLiteral("Progresso Geral de Criação dos Arquivos de Envio ao Tribunal de Contas");
// Pixels moved by each wheel event over the file boxes: criaArquivos stores it as the scroll bar's
// single step and eventFilter reads it from there.
constexpr int kPassoRolagem = 20;

// What changes on the screen with the fiscal year.
struct AnoTela {
    const char* titulo;       // null: the design-time title stays
    bool fonteModuloII;       // chkFonteRecursoProprioModuloII visible
    bool duodecimo;           // the four boxes of the 2026 layout visible
};

AnoTela anoTela(int ano)
{
    if (ano < 2024)
        return {nullptr, true, false};
    if (ano == 2024)
        return {"   GERADOR XML (Layout 2024) - Manual de Referência SIAP - 1ª Edição", true, false};
    if (ano == 2025)
        return {"   GERADOR XML (Layout 2025) - Manual de Referência SIAP - 1ª Edição", false, false};
    if (ano == 2026)
        return {"   GERADOR XML (Layout 2026) - Manual de Referência SIAP - 1ª Edição", false, true};
    // A later year such as 2027 shows the same boxes as 2026, in step with motorDoAno, which also
    // gives it the 2026 engine, but it brings no title of its own.
    return {nullptr, false, true};
}

// The year ranges here must stay in step with anoTela, or the screen would show boxes of one
// layout while the engine of another runs.
std::unique_ptr<MotorGerador> motorDoAno(int ano)
{
    if (ano < 2024)
        return std::make_unique<TdmGerador>();
    if (ano == 2024)
        return std::make_unique<TdmGerador24>();
    if (ano == 2025)
        return std::make_unique<TdmGerador25>();
    return std::make_unique<TdmGerador26>();
}

// Sets the name and hands the same pointer back, so a widget can be created, named and stored in
// one expression. findChild depends on these names, and arquivoMarcado finds the box of a file by
// them.
template <typename T>
T* nomeado(T* widget, const char* nome)
{
    widget->setObjectName(QLatin1String(nome));
    return widget;
}

// A label above its field.
QWidget* campo(const QString& rotulo, QWidget* controle, QWidget* extra = nullptr)
{
    auto* caixa = new QWidget;
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(1);
    auto* texto = new QLabel(rotulo);
    texto->setBuddy(controle);
    coluna->addWidget(texto);
    // The row has no parent yet, so its widgets only become children of caixa when the row is
    // added to coluna below.
    auto* linha = new QHBoxLayout;
    linha->setSpacing(2);
    linha->addWidget(controle);
    if (extra)
        linha->addWidget(extra);
    coluna->addLayout(linha);
    return caixa;
}

// The group must already have its layout, since the box is added through grupo->layout(). The box
// becomes a direct child of the group, which marcaCheckBoxes needs because it searches direct
// children only.
QCheckBox* caixa(QGroupBox* grupo, const char* nome, const QString& legenda)
{
    auto* box = nomeado(new QCheckBox(legenda, grupo), nome);
    grupo->layout()->addWidget(box);
    return box;
}

// A legend on one line while the screen has room; on a narrow screen it wraps and gives way to
// the overall progress.
class Legenda : public QLabel {
public:
    explicit Legenda(const QString& texto) : QLabel(texto) { setWordWrap(true); }

    QSize sizeHint() const override
    {
        // Asks for the full text width plus the label's margin and frame, with one pixel to spare,
        // so that heightForWidth answers for a single line. Only the preferred size changes: the
        // label may still be squeezed, and then it wraps.
        const int largura = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth()) + 1;
        return {largura, heightForWidth(largura)};
    }
};

// Without a caption, "chkAcao" shows "Acao". A name that starts with "ck", such as
// "ckConjugarContas", does not match the prefix and would show whole.
QString legendaDe(const CaixaArquivo& c)
{
    if (c.legenda)
        return QString::fromUtf8(c.legenda);
    const QString nome = QLatin1String(c.nome);
    return nome.startsWith(QLatin1String("chk")) ? nome.mid(3) : nome;
}

} // namespace

TFrmGerador::TFrmGerador(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmGerador"));
    // An accepted close also destroys the screen and the engine it owns, which is why closeEvent
    // must refuse while a run is on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    telemetry::instalaGanchoExibicao(*this);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    setFont(fonte);
    resize(1002, 803);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(criaTitulo());
    layout->addWidget(criaEntrada());
    layout->addWidget(criaPaginas(), 1);
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(0, 0, 0, 4);
    rodape->addWidget(criaLegenda(), 1);
    rodape->addWidget(criaBotoes(), 0, Qt::AlignBottom);
    layout->addLayout(rodape);
    // Comes last because it needs p3 and finds lblProgresso as a descendant of the screen, which
    // the label only becomes once rodape has joined the main layout.
    larguraDoProgresso();
}

// The overall bar shows its longest text whole ("Interrompida: 106 de 106 arquivos") and its
// caption takes two lines at most, whatever the screen's width: the legend beside them wraps.
void TFrmGerador::larguraDoProgresso()
{
    // The eights reserve three digits for each count, and 12 more pixels are left around the text.
    const QFontMetrics barra = p3->fontMetrics();
    p3->setMinimumWidth(barra.horizontalAdvance(QStringLiteral("Interrompida: 888 de 888 arquivos")) + 12);
    auto* rotulo = findChild<QLabel*>(QStringLiteral("lblProgresso"));
    const QFontMetrics texto = rotulo->fontMetrics();
    // Two lines cannot be narrower than about half the text, so the search starts there. Words
    // seldom break exactly in the middle, so the width grows by 4 pixels until the wrapped text is
    // no higher than two lines: a 400 pixel caption is tried at 200, 204, 208 and so on.
    int largura = texto.horizontalAdvance(kLegendaProgresso) / 2;
    while (texto.boundingRect(QRect(0, 0, largura, 1000), Qt::TextWordWrap, kLegendaProgresso).height() > 2 * texto.lineSpacing())
        largura += 4;
    rotulo->setMinimumWidth(largura);
}

TFrmGerador::~TFrmGerador() = default;

QWidget* TFrmGerador::criaTitulo()
{
    PnTitulo = nomeado(new QLabel(kTituloPadrao), "PnTitulo");
    PnTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PnTitulo->setMinimumHeight(26);
    PnTitulo->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-family: Tahoma; font-weight: bold; font-size: 15px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0b3a6e, stop:1 #5a8fc8); }"));
    return PnTitulo;
}

QWidget* TFrmGerador::criaEntrada()
{
    auto* painel = nomeado(new QWidget, "pnlEntrada");
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(8, 2, 8, 2);
    coluna->setSpacing(4);

    cbRef = nomeado(new QComboBox, "cbRef");
    cbRef->setEditable(true);
    cbRef->setMinimumWidth(170);
    // activated and textEdited come from the user only, so texts set by code do not change the
    // ticked boxes. The second connection needs the line edit, which exists only after
    // setEditable(true). While the user types, cbRefChange runs at each edit.
    connect(cbRef, &QComboBox::activated, this, &TFrmGerador::cbRefChange);
    connect(cbRef->lineEdit(), &QLineEdit::textEdited, this, &TFrmGerador::cbRefChange);

    pnlData = nomeado(new QWidget, "pnlData");
    auto* datas = new QHBoxLayout(pnlData);
    datas->setContentsMargins(0, 0, 0, 0);
    EvDataIni = nomeado(new controls::TEvDateEdit, "EvDataIni");
    EvDataFim = nomeado(new controls::TEvDateEdit, "EvDataFim");
    for (controls::TEvDateEdit* data : {EvDataIni, EvDataFim})
        data->setShowButton(true);
    datas->addWidget(campo(QStringLiteral("Data Inicial:"), EvDataIni));
    datas->addWidget(campo(QStringLiteral("Data Final:"), EvDataFim));
    pnlData->hide();

    CbEnt = nomeado(new QComboBox, "CbEnt");
    connect(CbEnt, &QComboBox::activated, this, &TFrmGerador::CbEntChange);

    BtnExigibilidade = nomeado(new QPushButton(QStringLiteral("Gerar Exigibilidade")), "BtnExigibilidade");
    BtnExigibilidade->hide();
    BtnExigibilidade->setEnabled(false);
    connect(BtnExigibilidade, &QPushButton::clicked, this, &TFrmGerador::BtnExigibilidadeClick);

    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(campo(QStringLiteral("Referência"), cbRef));
    linha1->addWidget(pnlData);
    linha1->addWidget(campo(QStringLiteral("Entidade"), CbEnt));
    linha1->addStretch(1);
    linha1->addWidget(BtnExigibilidade, 0, Qt::AlignBottom);
    coluna->addLayout(linha1);

    edtNomeContrInterno = nomeado(new QLineEdit, "edtNomeContrInterno");
    edtCpfContrInterno = nomeado(new QLineEdit, "edtCpfContrInterno");
    // With this mask, text() drops the blanks but keeps the separators, so a field left blank
    // reads "..-" and not an empty string.
    edtCpfContrInterno->setInputMask(QStringLiteral("999.999.999-99;_"));
    edtCpfContrInterno->setFixedWidth(110);
    EdtLocal = nomeado(new QLineEdit, "EdtLocal");
    sb = nomeado(new QToolButton, "sb");
    sb->setAutoRaise(true);
    sb->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    sb->setToolTip(kTituloDialogo);
    connect(sb, &QToolButton::clicked, this, &TFrmGerador::sbClick);

    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(campo(QStringLiteral("Nome do(a) Controlador(a) Interno(a)"), edtNomeContrInterno), 3);
    linha2->addWidget(campo(QStringLiteral("CPF do(a) Controlador(a) Interno(a)"), edtCpfContrInterno));
    linha2->addWidget(campo(QStringLiteral("Caminho onde os Arquivos serão Gerados"), EdtLocal, sb), 4);
    coluna->addLayout(linha2);
    return painel;
}

QWidget* TFrmGerador::criaPaginas()
{
    pgGeracao = nomeado(new QTabWidget, "pgGeracao");

    tabGeracao = nomeado(new QWidget, "tabGeracao");
    lstArqs = nomeado(new QTreeWidget, "lstArqs");
    lstArqs->setRootIsDecorated(false);
    // Lets the tree measure one row for all, which holds only while all rows have the same height.
    lstArqs->setUniformRowHeights(true);
    lstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Status"), QStringLiteral("Tipo de Arquivo"),
                              QStringLiteral("Registros"), QStringLiteral("Data"), QStringLiteral("Tamanho")});
    // One width for each header above, 969 pixels in all against the screen's initial 1002. A new
    // column needs an entry here and a higher loop bound.
    const int larguras[] = {300, 180, 90, 70, 90, 239};
    for (int i = 0; i < 6; ++i)
        lstArqs->setColumnWidth(i, larguras[i]);
    auto* geracao = new QVBoxLayout(tabGeracao);
    geracao->setContentsMargins(2, 2, 2, 2);
    geracao->addWidget(lstArqs);
    pgGeracao->addTab(tabGeracao, QStringLiteral("Geração"));

    auto* arquivos = nomeado(new QWidget, "tabArquivos");
    auto* selecao = new QVBoxLayout(arquivos);
    selecao->setContentsMargins(0, 0, 0, 0);
    selecao->addWidget(criaArquivos());
    pgGeracao->addTab(arquivos, QStringLiteral("Seleção de Arquivos"));

    auto* sql = nomeado(new QWidget, "TabSheet1");
    MemoSql = nomeado(new QPlainTextEdit, "MemoSql");
    auto* memo = new QVBoxLayout(sql);
    memo->setContentsMargins(2, 2, 2, 2);
    memo->addWidget(MemoSql);
    pgGeracao->addTab(sql, QStringLiteral("SQL"));
    return pgGeracao;
}

QWidget* TFrmGerador::criaArquivos()
{
    scrArquivos = nomeado(new QScrollArea, "scrArquivos");
    scrArquivos->setWidgetResizable(true);
    scrArquivos->setFrameShape(QFrame::NoFrame);
    scrArquivos->verticalScrollBar()->setSingleStep(kPassoRolagem);
    // Wheel events over the boxes reach the viewport and not the scroll area itself, so the filter
    // is installed there.
    scrArquivos->viewport()->installEventFilter(this);

    pnlArquivos = nomeado(new QWidget, "pnlArquivos");
    auto* pilha = new QVBoxLayout(pnlArquivos);
    pilha->setContentsMargins(4, 0, 4, 0);
    pilha->setSpacing(0);

    auto* grpGrupos = nomeado(new QGroupBox, "grpGrupos");
    auto* modulos = new QHBoxLayout(grpGrupos);
    modulos->setContentsMargins(6, 1, 6, 1);
    modulos->setSpacing(16);
    QCheckBox* marcarTodos = caixa(grpGrupos, "chkMarcarTodos", QStringLiteral("Marcar Todos"));
    // chkMarcarTodos is itself a direct child of grpGrupos, so marcaCheckBoxes also sets it. It
    // already has that value and emits no second toggled, so there is no recursion. The module
    // boxes that do change emit toggled in turn and pass the mark on to their file boxes.
    connect(marcarTodos, &QCheckBox::toggled, this, [this, grpGrupos](bool marcado) { marcaCheckBoxes(grpGrupos, marcado); });
    pilha->addWidget(grpGrupos);

    for (const GrupoCaixas& g : gruposDeCaixas()) {
        auto* grupo = nomeado(new QGroupBox(QString::fromUtf8(g.titulo)), g.nome);
        // Constructing the layout with the group as parent installs it there, and caixa relies on
        // that in the loop below.
        auto* fluxo = new FlowLayout(grupo, 10, 0);
        fluxo->setContentsMargins(6, 1, 6, 2);
        for (const CaixaArquivo& c : g.caixas)
            caixa(grupo, c.nome, legendaDe(c));
        pilha->addWidget(grupo);
        // The module box sits in grpGrupos while its files sit in their own group. The connection
        // carries the mark down only: changing a file box by hand leaves the module box as it is.
        QCheckBox* modulo = caixa(grpGrupos, g.modulo, QString::fromUtf8(g.legendaModulo));
        connect(modulo, &QCheckBox::toggled, this, [this, grupo](bool marcado) { marcaCheckBoxes(grupo, marcado); });
    }
    modulos->addStretch(1);
    // The group table must contain this name, because the pointer is used without a check. The box
    // stays disabled until regraCamara finds a chamber.
    pnlArquivos->findChild<QCheckBox*>(QStringLiteral("ckConjugarContas"))->setEnabled(false);
    pilha->addStretch(1);
    scrArquivos->setWidget(pnlArquivos);
    return scrArquivos;
}

QWidget* TFrmGerador::criaLegenda()
{
    auto* painel = nomeado(new QWidget, "pnlLegenda");
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(8, 0, 8, 0);
    auto* legendas = new QGridLayout;
    legendas->setHorizontalSpacing(6);
    legendas->setVerticalSpacing(1);
    const std::pair<StatusArquivo, const char*> itens[] = {
        {StatusArquivo::Sucesso, "Arquivo Gerado com Sucesso"},
        {StatusArquivo::ErrosIndicativos, "Arquivo Criado com Erros Indicativos"},
        {StatusArquivo::ErrosImpeditivos, "Arquivo Criado com Erros Impeditivos"},
        {StatusArquivo::SemRegistros, "Arquivo sem Registros"},
    };
    for (int i = 0; i < 4; ++i) {
        auto* icone = new QLabel;
        icone->setPixmap(iconeStatus(itens[i].first).pixmap(16, 16));
        // Two pairs of icon and text per row: item 3 lands in row 1, with its icon in column 2 and
        // its text in column 3.
        legendas->addWidget(icone, i / 2, (i % 2) * 2);
        legendas->addWidget(new Legenda(QString::fromUtf8(itens[i].second)), i / 2, (i % 2) * 2 + 1);
    }
    linha->addLayout(legendas);
    linha->addSpacing(16);

    auto* progresso = new QVBoxLayout;
    progresso->setSpacing(1);
    auto* rotulo = nomeado(new QLabel(kLegendaProgresso), "lblProgresso");
    rotulo->setWordWrap(true);
    progresso->addWidget(rotulo);
    p3 = nomeado(new QProgressBar, "p3");
    p3->setValue(0);
    p3->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #6b8e8e; border-radius: 2px; text-align: center; height: 16px; }"
        " QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5fc9c0, stop:1 #138080); }"));
    progresso->addWidget(p3);
    linha->addLayout(progresso, 1);
    return painel;
}

QWidget* TFrmGerador::criaBotoes()
{
    auto* painel = nomeado(new QWidget, "pnlBotoes");
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(8, 0, 8, 0);
    RzBitBtn1 = nomeado(new QPushButton(QStringLiteral("&Gerar Arquivos")), "RzBitBtn1");
    RzBitBtn2 = nomeado(new QPushButton(QStringLiteral("Cancela&r")), "RzBitBtn2");
    RzBitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    RzBitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmGerador::RzBitBtn1Click);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TFrmGerador::RzBitBtn2Click);
    linha->addWidget(RzBitBtn1);
    linha->addWidget(RzBitBtn2);
    return painel;
}

void TFrmGerador::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget is shown again after being hidden, but the engine must be set up only once. The
    // flag is set before FormShow, so another show event during the set-up, or after a failed one,
    // does not start it again.
    if (m_mostrado)
        return;
    m_mostrado = true;
    try {
        FormShow();
    } catch (const std::exception& e) {
        // a screen that could not be built is not left open: it closes behind the message that says why
        QMetaObject::invokeMethod(this, &TFrmGerador::fechaTela, Qt::QueuedConnection);
        AppException(e);   // no exception crosses the event loop
    }
}

void TFrmGerador::FormShow()
{
    // CdsAux is reached through the shared DM, so it is closed before its SQL is replaced and
    // again once the year is read. The year must be known first: aplicaAno, criaMotor and the
    // title all depend on it.
    DM->CdsAux.close();
    DM->CdsAux.setSql(QStringLiteral("SELECT MEXER FROM CADCLI"));
    DM->CdsAux.open();
    m_ano = static_cast<int>(DM->CdsAux.asInteger(QStringLiteral("MEXER")));
    DM->CdsAux.close();

    setWindowTitle(QStringLiteral("ZUM-AR (") + versaoExe() + u')');
    pgGeracao->setCurrentWidget(tabGeracao);
    scrArquivos->verticalScrollBar()->setValue(0);
    scrArquivos->horizontalScrollBar()->setValue(0);
    aplicaAno();
    criaMotor();
    // The widgets are matched to the members of tela by position, so the order here must follow
    // its declaration. Both tela and Ano are filled before iniciaForm, which takes no arguments
    // and has only the engine's own state to work with. If criaMotor throws, none of this runs and
    // showEvent closes the screen.
    m_motor->tela = {lstArqs, p3, cbRef, CbEnt, EdtLocal, edtNomeContrInterno, edtCpfContrInterno,
                     EvDataIni, EvDataFim, sb, RzBitBtn1, pnlArquivos, MemoSql};
    m_motor->Ano = QString::number(m_ano);
    m_motor->iniciaForm();
    pnlData->hide();
    CbEnt->setFixedWidth(625);
    regraCamara();   // the entity chosen from the settings file counts too
    // A null title leaves PnTitulo as it stands.
    if (const char* titulo = anoTela(m_ano).titulo)
        PnTitulo->setText(QString::fromUtf8(titulo));
}

void TFrmGerador::aplicaAno()
{
    const AnoTela dados = anoTela(m_ano);
    // Hiding a box does not change its mark, and marcaCheckBoxes tests whether a box is enabled,
    // not whether it is visible. FlowLayout gives the hidden boxes no room.
    findChild<QCheckBox*>(QStringLiteral("chkFonteRecursoProprioModuloII"))->setVisible(dados.fonteModuloII);
    for (const char* nome : {"ckRepasseDuoDecimo", "ckRecebimentoDuoDecimo", "ckLimiteCreditoAdicional", "ckConjugarContas"})
        findChild<QCheckBox*>(QLatin1String(nome))->setVisible(dados.duodecimo);
    findChild<QCheckBox*>(QStringLiteral("ckConjugarContas"))->setEnabled(false);
}

// Without an engine the buttons have nothing to call: the screen then only closes.
void TFrmGerador::criaMotor()
{
    try {
        m_motor = motorDoAno(m_ano);
    } catch (...) {
        // m_motor stays null, which executa takes as nothing to run and RzBitBtn2Click as leave to
        // close. The exception goes on to showEvent, which reports it.
        RzBitBtn1->setEnabled(false);
        throw;
    }
}

void TFrmGerador::marcaCheckBoxes(QGroupBox* grupo, bool marcado)
{
    // A disabled box keeps its mark, as ckConjugarContas does without a chamber. isEnabledTo looks
    // only at the levels below the group, so boxes are still marked when the group or a panel
    // above it is disabled.
    for (QCheckBox* box : grupo->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (box->isEnabledTo(grupo))
            box->setChecked(marcado);
}

// The value list keeps its design-time entries "01" to "13" when the engine refills the texts.
QString TFrmGerador::valorMes() const
{
    // The position decides, not the text: the third entry gives "03" whatever its caption. Text
    // that matches no entry gives -1 and is returned as typed, as is an entry beyond the
    // thirteenth.
    const int posicao = cbRef->findText(cbRef->currentText(), Qt::MatchFixedString);
    return posicao >= 0 && posicao < 13 ? QString::number(posicao + 1).rightJustified(2, u'0') : cbRef->currentText();
}

void TFrmGerador::cbRefChange()
{
    const QString v = valorMes();
    auto marca = [this](const char* nome, bool marcado) { findChild<QCheckBox*>(QLatin1String(nome))->setChecked(marcado); };
    const QStringList bimestres = {u"02"_qs, u"04"_qs, u"06"_qs, u"08"_qs, u"10"_qs, u"12"_qs};
    const QStringList quadrimestres = {u"04"_qs, u"06"_qs, u"08"_qs, u"12"_qs};
    // Everything except "13" counts as monthly, including typed text that matches no entry.
    const bool mensal = v != u"13";
    // Must come first: if the box was ticked, clearing it unticks the module boxes and their
    // files, which would undo the marks set below. As an example, "04" then ticks modules II, III,
    // IV, VI and VII, "01" ticks I, II, VI and VII, and "13" leaves all six unticked. A module box
    // that already has its value emits nothing, so file boxes changed by hand in that group stay
    // as they are.
    marca("chkMarcarTodos", false);
    marca("chkModulo_I", v == u"01");
    marca("chkModulo_II", mensal);
    marca("chkModulo_III", bimestres.contains(v));
    marca("chkModulo_IV", quadrimestres.contains(v));
    marca("chkModulo_VI", mensal);
    marca("chkModulo_VII", mensal);
    regraCamara();
}

void TFrmGerador::CbEntChange()
{
    regraCamara();
}

// Only an entity written in capitals counts as a chamber.
void TFrmGerador::regraCamara()
{
    const QString texto = CbEnt->currentText();
    const bool camara = texto.contains(QStringLiteral("CAMARA")) || texto.contains(QStringLiteral("CÂMARA"));
    auto* conjugar = findChild<QCheckBox*>(QStringLiteral("ckConjugarContas"));
    // When the entity is no chamber the mark is cleared here as well, because neither the user nor
    // marcaCheckBoxes can change a disabled box.
    conjugar->setEnabled(camara);
    if (!camara)
        conjugar->setChecked(false);
}

// Both runs share the engine's run state, so a click while one is on the stack is ignored.
void TFrmGerador::executa(bool (MotorGerador::*entrada)())
{
    if (!m_motor || m_execucoes > 0)
        return;
    // The destructor lowers the count even when the run throws; otherwise the screen would refuse
    // further runs and could not be closed.
    struct Contador {
        int& n;
        ~Contador() { --n; }
    } contador{++m_execucoes};
    m_motor->Cancelar = false;   // a run its checks refuse must not tell the previous run's cancel again
    (m_motor.get()->*entrada)();
    // The count is still raised here, so a close that arrives while the notice is open is put off
    // too, and the click handler carries it out afterwards. A user who is already closing the
    // screen gets no notice.
    if (m_motor->execucaoCancelada() && !m_fecharAoTerminar)
        m_motor->informaCancelamento();
}

void TFrmGerador::RzBitBtn1Click()
{
    pgGeracao->setCurrentWidget(tabGeracao);
    executa(&MotorGerador::botaoGerarArquivos);
    // Tested only after executa has returned and lowered the count, since closeEvent would refuse
    // the close before that.
    if (m_fecharAoTerminar)
        fechaTela();
}

void TFrmGerador::BtnExigibilidadeClick()
{
    executa(&MotorGerador::botaoGerarExigibilidade);
    // The same deferred close as in RzBitBtn1Click: each handler that starts a run must do this,
    // or a close asked for during the run would be lost.
    if (m_fecharAoTerminar)
        fechaTela();
}

void TFrmGerador::RzBitBtn2Click()
{
    // The button has two roles: it closes the screen when there is no engine or RzBitBtn1 is
    // enabled, and otherwise it cancels. A disabled RzBitBtn1 is thus the sign of a run in
    // progress.
    if (!m_motor || RzBitBtn1->isEnabled()) {
        fechaTela();
        return;
    }
    // This only raises a flag; the run stays on the stack until the engine returns.
    m_motor->Cancelar = true;
    // The list type is spelled out because the pointers have different classes and no common type
    // would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cbRef, CbEnt, EdtLocal, sb})
        w->setEnabled(true);
    // a second run must not start while the cancelled one is still on the stack
    if (m_execucoes == 0)
        RzBitBtn1->setEnabled(true);
}

void TFrmGerador::sbClick()
{
    // An empty answer keeps the old path. Otherwise the path ends in exactly the slash it had or
    // gains one: "/dados" becomes "/dados/", while "/" stays.
    const QString pasta = FolderDialogSeam::escolhe(kTituloDialogo, EdtLocal->text());
    if (!pasta.isEmpty())
        EdtLocal->setText(pasta.endsWith(u'/') ? pasta : pasta + u'/');
}

// Inside the main window the frame is closed, which closes the screen first: closing only the
// screen would leave an empty frame behind.
void TFrmGerador::fechaTela()
{
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
        moldura->close();
    else
        close();
}

// A run pumps the message queue, so a close can arrive while it is on the stack: the run is
// cancelled and the screen closes when it has returned.
void TFrmGerador::closeEvent(QCloseEvent* event)
{
    // A count above zero implies an engine, because executa raises it only after testing m_motor.
    // Ignoring the event keeps the screen and the engine alive for the code still on the stack,
    // and m_fecharAoTerminar makes the click handler close again later.
    if (m_execucoes > 0) {
        m_motor->Cancelar = true;
        m_fecharAoTerminar = true;
        event->ignore();
        return;
    }
    event->accept();
}

bool TFrmGerador::eventFilter(QObject* objeto, QEvent* event)
{
    // Each wheel event moves one single step whatever its angle: from 100, one event downwards
    // goes to 120. setValue keeps the result in range, so from 10 one event upwards stops at 0.
    // Returning true keeps the scroll area from scrolling a second time for the same event.
    if (objeto == scrArquivos->viewport() && event->type() == QEvent::Wheel) {
        QScrollBar* barra = scrArquivos->verticalScrollBar();
        const bool paraBaixo = static_cast<QWheelEvent*>(event)->angleDelta().y() < 0;
        barra->setValue(barra->value() + (paraBaixo ? barra->singleStep() : -barra->singleStep()));
        return true;
    }
    return QWidget::eventFilter(objeto, event);
}

} // namespace zumar::engine
