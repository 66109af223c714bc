/*
 * Runs the withholding screen, which switches between browsing and editing the code column.
 * FormShow has to come before any use, as it creates the module and model the handlers rely on.
 * Typed and picked codes both go through the model into cdsRetencao and wait there. Confirming
 * returns to browsing only when the save succeeds.
 */
#include "params/retention_form.h"

#include "core/helpers.h"
#include "params/code_list_dm.h"
#include "params/code_list_form.h"
#include "params/data_set_model.h"
#include "params/grid_delegate.h"
#include "params/retention_dm.h"
#include "params/screen_parts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zumar::params {

namespace {

// Must keep the order of the column list in FormShow, since widths, colours and indexes go by
// position.
enum Coluna { Empresa, Ficha, Fonte, Receita, CodTce };

const QString kTitulo = QStringLiteral("Tipo LUVEN");
const QString kTituloEdicao = QStringLiteral("Tipo LUVEN(F2)");

// A missing code stands out in red, full when highlighted and pale otherwise; a code of spaces
// counts as missing.
QColor corRetencao(const QModelIndex& index, bool destacada)
{
    const bool codigo = index.column() == CodTce;
    const bool vazio = codigo && index.data().toString().trimmed().isEmpty();
    if (destacada)
        return vazio ? QColor(255, 0, 0) : QColor(255, 182, 108);
    if (codigo)
        return vazio ? QColor(255, 128, 128) : QColor(192, 220, 192);
    return corLista(index, false);
}

} // namespace

Tfrmretencao::Tfrmretencao(QWidget* parent)
    : QDialog(parent, kMolduraDialogo)
{
    setObjectName(QStringLiteral("frmretencao"));
    PnTitulo = painelTitulo(this, QStringLiteral("   Tipos de Retenção"));
    BtnAlterar = botao(this, "BtnAlterar", QStringLiteral("&Alterar"));

    DBGrid1 = novaGrade(this);
    DBGrid1->setProperty("tag", 66);
    DBGrid1->setItemDelegate(new GradeDelegate(corRetencao, DBGrid1));
    // The focused grid gets the keys before the dialog does, so F2 has to be caught here.
    DBGrid1->installEventFilter(this);

    BtnOk = botao(this, "BtnOk", QStringLiteral("&Confirmar"));
    BtnCancel = botao(this, "BtnCancel", QStringLiteral("Cancela&r"));
    BtnSair = botao(this, "BtnSair", QStringLiteral("Sair (Esc)"));
    connect(BtnAlterar, &QPushButton::clicked, this, [this] { BtnAlterarClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* topo = new QHBoxLayout;
    topo->addWidget(BtnAlterar);
    topo->addStretch();
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(BtnOk);
    rodape->addWidget(BtnCancel);
    rodape->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addLayout(topo);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    resize(760, 460);
}

Tfrmretencao::~Tfrmretencao()
{
    // The grid is a child widget, deleted by the QWidget base after the members are gone;
    // detaching keeps it from pointing to a destroyed model.
    DBGrid1->setModel(nullptr);
}

void Tfrmretencao::FormShow()
{
    // Built once: a second FormShow keeps the model and only reloads the rows. The model works on
    // the module's query, so the module comes first.
    if (!m_dm) {
        m_dm = std::make_unique<Tdmparam>();
        m_modelo = std::make_unique<DataSetModel>(
            m_dm->cdsRetencao, std::vector<ColunaGrade>{{u"EMPRESA"_qs, u"Ent."_qs},
                                                        {u"FICHA"_qs, u"Ficha"_qs},
                                                        {u"FONTE"_qs, u"Fonte"_qs},
                                                        {u"RECEITA"_qs, u"Retenção"_qs},
                                                        {u"COD_TCE"_qs, kTitulo, true}});
        DBGrid1->setModel(m_modelo.get());
        acompanhaRegistro(DBGrid1, m_modelo.get(), m_dm->cdsRetencao);
        DBGrid1->horizontalHeader()->setSectionResizeMode(Receita, QHeaderView::Stretch);
        DBGrid1->setColumnWidth(Empresa, 50);
        DBGrid1->setColumnWidth(Ficha, 70);
        DBGrid1->setColumnWidth(Fonte, 70);
        DBGrid1->setColumnWidth(CodTce, 120);
    }
    setWindowTitle(tituloComVersao());
    m_dm->cdsRetencao.close();
    m_dm->cdsRetencao.open();
    modoConsulta();
    if (m_modelo->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modelo->index(0, Empresa));
}

// No flag is kept: the mode is read from BtnAlterar, so enabling or disabling that button also
// changes what F2 does.
bool Tfrmretencao::emEdicao() const
{
    return !BtnAlterar->isEnabled();
}

void Tfrmretencao::modoConsulta()
{
    desabilitaCampos(this);
    m_modelo->setEdicao(false);
    m_modelo->setTitulo(CodTce, kTitulo);
    gradeConsulta(DBGrid1);
}

void Tfrmretencao::BtnAlterarClick()
{
    m_modelo->setEdicao(true);
    m_modelo->setTitulo(CodTce, kTituloEdicao);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    habilitaCampos(this);
    // that routine disables grids: this one is where the codes are typed
    DBGrid1->setEnabled(true);
    QPalette cores = DBGrid1->palette();
    cores.setColor(QPalette::Base, palette().color(QPalette::Base));
    DBGrid1->setPalette(cores);
    // A disabled widget can't take the focus, so this follows setEnabled.
    DBGrid1->setFocus();
}

void Tfrmretencao::BtnOkClick()
{
    // Text in an open cell editor isn't in the data set yet, so editing ends before the save.
    encerraEdicao(DBGrid1, true);
    // Nonzero covers both a count of refused rows and the -1 of a failed save.
    if (m_dm->retencao_confirmar() != 0)
        return;   // the edits stay on the screen to be corrected
    modoConsulta();
}

void Tfrmretencao::BtnCancelClick()
{
    encerraEdicao(DBGrid1, false);
    modoConsulta();
    m_dm->retencao_cancelar();
}

void Tfrmretencao::escolheCodigo()
{
    TFrmLocIdentificador lista(this);
    lista.setProperty("tag", 3);
    lista.FormShow();
    if (lista.exec() != QDialog::Accepted)
        return;
    // The code goes to the current row's code column, whichever column the cursor is in: from
    // Receita in row 4 it lands in CodTce of row 4.
    const QModelIndex atual = DBGrid1->currentIndex();
    if (atual.isValid())
        m_modelo->setData(m_modelo->index(atual.row(), CodTce), lista.identificador(), Qt::EditRole);
}

bool Tfrmretencao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        if (emEdicao())
            escolheCodigo();
        return true;   // F2 never opens the cell editor here: it means the list
    }
    return QDialog::eventFilter(objeto, evento);
}

void Tfrmretencao::keyPressEvent(QKeyEvent* event)
{
    // Esc is tried first, because QDialog would close the screen on it even with edits pending.
    if (!escCancelaOuSai(event, BtnCancel, BtnSair))
        QDialog::keyPressEvent(event);
}

void abreTipoRetencao(QWidget* parent)
{
    abreCentrada<Tfrmretencao>(parent);
}

} // namespace zumar::params
