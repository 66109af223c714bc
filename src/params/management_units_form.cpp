/*
 * Shows the entities in a grid where their codes are typed, and offers a link to the code table on
 * the web. The first FormShow creates the data module and the model over its query; each call then
 * reloads the rows. Edits gather in the data module until OK hands over the open cell and asks it
 * to write them, and the module reports the outcome itself. The link opens the address from the
 * installation settings once it has passed a check.
 */
#include "params/management_units_form.h"

#include "core/installation.h"
#include "core/messages.h"
#include "params/management_units_delegate.h"
#include "params/management_units_dm.h"
#include "params/management_units_model.h"
#include "params/screen_parts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace zumar::params {

namespace {

// Only web pages: the setting comes from a file any user of the machine may edit.
bool enderecoWeb(const QUrl& url)
{
    const QString esquema = url.scheme().toLower();
    // Both tests are needed: an ftp or file address fails on its scheme, and an http one without a
    // host fails on the last condition.
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
        && !url.host().isEmpty();
}

} // namespace

TFTolveEntidade::TFTolveEntidade(QWidget* parent)
    : QDialog(parent, kMolduraDialogo)
{
    setObjectName(QStringLiteral("FTolveEntidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Entidades Contábeis (KRDO - CARDUG)"));

    PnTitulo = painelTitulo(this, QStringLiteral("  Relacionamento do Códigos da Entidade com os Códigos CARDUG"));

    DBGrid1 = novaGrade(this);
    DBGrid1->setProperty("tag", 66);   // the styler leaves it alone: it keeps its own colours
    DBGrid1->setItemDelegate(new EntidadeDelegate(DBGrid1));
    // A single click only selects; typing, a double click or the edit key opens the cell.
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::EditKeyPressed);

    // The href is only there to make the text a link: the slot ignores it, and Label1Click reads
    // the real address from the settings.
    Label1 = new QLabel(QStringLiteral("<a href=\"cardug\" style=\"color:#0000ff;\">Consultar tabela CARDUG</a>"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &QLabel::linkActivated, this, [this] { Label1Click(); });

    btnOK = botao(this, "btnOK", QStringLiteral("&OK"));
    btncancelar = botao(this, "btncancelar", QStringLiteral("&Voltar"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);   // Esc as well

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Label1);
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(rodape);
    resize(640, 380);
}

TFTolveEntidade::~TFTolveEntidade()
{
    // The model and the data module it reads are freed before the base class deletes the grid, so
    // the grid is detached first.
    DBGrid1->setModel(nullptr);
}

void TFTolveEntidade::FormShow()
{
    // Built once; showing the form again keeps both objects and only reloads the rows.
    if (!m_dm) {
        m_dm = std::make_unique<TdmTolveEntidade>();
        m_modelo = std::make_unique<EntidadesModel>(m_dm->cdsEntidade);
        DBGrid1->setModel(m_modelo.get());
        // Column widths can be set only after setModel, when the header has its sections.
        DBGrid1->horizontalHeader()->setSectionResizeMode(EntidadesModel::Nome, QHeaderView::Stretch);
        DBGrid1->setColumnWidth(EntidadesModel::Empresa, 70);
        DBGrid1->setColumnWidth(EntidadesModel::CodAudesp, 120);
    }
    m_dm->iniciaForm();
    DBGrid1->setCurrentIndex(m_modelo->index(0, EntidadesModel::CodAudesp));
}

void TFTolveEntidade::btnOKClick()
{
    // a cell still being edited hands its text over first, as leaving the cell would
    if (QWidget* editor = DBGrid1->indexWidget(DBGrid1->currentIndex()))
        emit DBGrid1->itemDelegate()->commitData(editor);
    // The open cell's text must be in the data set by now, because this posts and sends what the
    // data set holds. The dialog stays open whatever the outcome.
    m_dm->botaoConfirmar();
}

void TFTolveEntidade::Label1Click()
{
    // Spaces around the setting are dropped, and strict parsing makes a malformed address invalid
    // instead of repairing it, so enderecoWeb refuses it.
    const QUrl endereco(Installation::current().cardugAddress.trimmed(), QUrl::StrictMode);
    if (!enderecoWeb(endereco)) {
        mensagemOk(QStringLiteral("O endereço configurado para a tabela CARDUG não é uma página da internet "
                                  "(http ou https). Verifique a instalação."),
                   MsgTipo::Aviso);
        return;
    }
    // The message carries the address, so the user can still open it elsewhere.
    if (!QDesktopServices::openUrl(endereco))   // no browser on this computer
        mensagemOk(QStringLiteral("Não foi possível abrir um navegador de internet neste computador. Para consultar a "
                                  "tabela CARDUG, abra este endereço em um navegador:\r%1")
                       .arg(endereco.toString()),
                   MsgTipo::Aviso);
}

void abreUnidadeGestora(QWidget* parent)
{
    abreCentrada<TFTolveEntidade>(parent);
}

} // namespace zumar::params
