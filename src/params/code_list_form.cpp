/*
 * Shows a fixed code list in a grid and lets the user accept one row or cancel. The constructor
 * builds the widgets without data; FormShow, called after the tag property is set, creates the
 * data set and its model on the first call and refills the same ones later. Grid and data set
 * share the current row, so the chosen code is read from the data set, not from the grid.
 */
#include "params/code_list_form.h"

#include "params/code_list_dm.h"
#include "params/data_set_model.h"
#include "params/grid_delegate.h"
#include "params/screen_parts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zumar::params {

namespace {

struct Lista {
    const char* titulo;
    const char* primeiraColuna;
};

// Indexed by the tag, so the order must match the cases of listaDa.
const Lista kListas[] = {
    {"   Identificador da Unidade Executora", "Identificador"},
    {"   Tipo de Conta Bancária", "Tipo"},
    {"   Classificação de Conta Bancária", "Classif."},
    {"   Tipo de Retenção", "Tipo"},
};

} // namespace

TFrmLocIdentificador::TFrmLocIdentificador(QWidget* parent)
    : QDialog(parent, kMolduraDialogo)
{
    setObjectName(QStringLiteral("FrmLocIdentificador"));
    PnTitulo = painelTitulo(this, QString());

    DBGrid1 = novaGrade(this);
    DBGrid1->setProperty("tag", 66);
    DBGrid1->setItemDelegate(new GradeDelegate(corLista, DBGrid1));
    gradeConsulta(DBGrid1);

    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancel = new QPushButton(QStringLiteral("Cancela&r"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);   // Esc as well
    // Goes through the button, so a double click accepts the same way as a press.
    connect(DBGrid1, &QTableView::doubleClicked, BtnOk, &QPushButton::click);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(BtnOk);
    rodape->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    resize(460, 420);
}

TFrmLocIdentificador::~TFrmLocIdentificador()
{
    // The model is a member and dies before the base class deletes the child grid, so the grid
    // lets go of it first.
    DBGrid1->setModel(nullptr);
}

void TFrmLocIdentificador::FormShow()
{
    setWindowTitle(tituloComVersao());
    const int tag = property("tag").toInt();
    if (!m_dm) {
        m_dm = std::make_unique<TdmLocIdentificador>();
        m_dm->iniciaForm(tag);
        m_modelo = std::make_unique<DataSetModel>(
            m_dm->CdsIdent, std::vector<ColunaGrade>{{u"Identificador"_qs, u"Identificador"_qs},
                                                     {u"Descricao"_qs, u"Descrição"_qs}});
        DBGrid1->setModel(m_modelo.get());
        // Needs the selection model that setModel creates, so it comes after it.
        acompanhaRegistro(DBGrid1, m_modelo.get(), m_dm->CdsIdent);
        DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        DBGrid1->setColumnWidth(0, 90);
    } else {
        // The model observes the data set and resets itself as the set closes and opens again.
        m_dm->iniciaForm(tag);
    }
    // A tag outside 0 to 3 takes entry 0, which keeps the index inside the array.
    const Lista& lista = kListas[tag >= 0 && tag < 4 ? tag : 0];
    PnTitulo->setText(QString::fromUtf8(lista.titulo));
    m_modelo->setTitulo(0, QString::fromUtf8(lista.primeiraColuna));
    if (m_modelo->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_modelo->index(0, 0));
}

QString TFrmLocIdentificador::identificador() const
{
    return m_dm ? m_dm->CdsIdent.text(QStringLiteral("Identificador")) : QString();
}

void TFrmLocIdentificador::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centraSobre(this, parentWidget() ? parentWidget()->window() : nullptr);
}

} // namespace zumar::params
