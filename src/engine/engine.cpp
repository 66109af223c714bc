/*
 * Lets generator code work the screen through verbs instead of widget calls, and keeps the
 * screen's parameters in an INI file. The comando methods receive a plain QObject, find out its
 * class and do nothing for a null pointer, another kind of widget or an unknown verb. iniciaForm
 * fills the combos through these same methods and then restores the saved parameters, whose entity
 * is a position in the list just filled. DM and its CadCli must be loaded before a MotorGerador is
 * built.
 */
#include "engine/engine.h"

#include "controls/date_edit.h"
#include "core/dm.h"
#include "core/helpers.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "engine/siap/value_format.h"
#include "pcasp/data_krdo.h"
#include "pcasp/pcasp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <typeinfo>

namespace zumar::engine {

namespace {

const char* const kMeses[] = {
    "01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO", "04 - ABRIL", "05 - MAIO", "06 - JUNHO", "07 - JULHO",
    "08 - AGOSTO", "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO", "12 - DEZEMBRO", "13 - ENCERRAMENTO"};

const QString kSecaoLocal = QStringLiteral("QELVO");
const QString kSecaoControlador = QStringLiteral("CONTROLADOR INTERNO");

// Exact class: a subclass is not served, as the layer promises its callers.
template <typename T>
T* exatamente(QObject* objeto)
{
    // The null test comes first because typeid on a dereferenced null pointer throws; for an
    // object with virtual methods it gives the class it was really created as.
    return objeto && typeid(*objeto) == typeid(T) ? static_cast<T*>(objeto) : nullptr;
}

QLineEdit* editServido(QObject* objeto)
{
    // A date edit is tried separately because the exact test for QLineEdit refuses its subclasses.
    if (auto* data = exatamente<controls::TEvDateEdit>(objeto))
        return data;
    return exatamente<QLineEdit>(objeto);
}

// A masked edit answers its text with the literals and a blank for every empty position.
QString textoComLiterais(const QLineEdit& edit)
{
    const QString mascara = edit.inputMask();
    if (mascara.isEmpty())
        return edit.text();
    // The blank character follows the mask's last semicolon: with "99/99/9999;_" a half-filled
    // "01/__/____" becomes "01/  /    ". A mask without one uses the space.
    const qsizetype ponto = mascara.lastIndexOf(u';');
    const QChar branco = ponto >= 0 && ponto + 1 < mascara.size() ? mascara[ponto + 1] : QChar(u' ');
    return QString(edit.displayText()).replace(branco, u' ');
}

int inteiroDecimal(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    // Fails for empty text, for stray characters as in "12a" and for values outside the range of
    // int.
    if (!ok)
        throw Error(u"'"_qs + texto + u"' não é um valor inteiro válido."_qs);
    return valor;
}

QString codigoEntidade(qint64 empresa)
{
    // The sign is set apart before padding: 42 gives "00042" and -42 gives "-00042". Numbers above
    // five digits are kept whole.
    const QString digitos = QString::number(empresa < 0 ? -empresa : empresa).rightJustified(5, u'0');
    return empresa < 0 ? u'-' + digitos : digitos;
}

// Qt selects the first item added to an empty combo; the screens expect no selection until one is set.
void adicionaSemSelecionar(QComboBox& combo, const QString& texto)
{
    const int atual = combo.currentIndex();
    combo.addItem(texto);
    if (combo.currentIndex() != atual)
        combo.setCurrentIndex(atual);
}

void defineTexto(QObject* objeto, const QString& texto)
{
    // Subclasses of QLineEdit are accepted here, unlike in editServido.
    if (auto* edit = qobject_cast<QLineEdit*>(objeto))
        edit->setText(texto);
}

std::shared_ptr<pcasp::IPCASP> criaRegras()
{
    // DM is tested before its member is touched. The constructor calls this, so without the
    // client's configuration no engine comes into being.
    if (!DM || !DM->CadCli)
        throw Error(QStringLiteral("A configuração do cliente (CADCLI) não foi carregada."));
    return std::make_shared<pcasp::TPCASP>(DM->CadCli->Estado(), DM->CadCli->Exercicio(),
                                           std::make_shared<pcasp::TPCASPDataKRDO>(), -1);
}

} // namespace

MotorGerador::MotorGerador(int anoLayout) : _dmACP(anoLayout)
{
    registra(CdsEnt);
    registra(CdsGeral);
    registra(cdsUA);
    registra(CdsMSCMov);
    CdsEnt.setSql(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY  NOME ASC"));
    cdsUA.setSql(QStringLiteral("SELECT EMPRESA, CGC, CODAUDESP FROM TABEMPRESA"));
    PCASP_OBJ = criaRegras();
}

MotorGerador::~MotorGerador() = default;

void MotorGerador::iniciaForm()
{
    QString ignorado;
    comandoCombo(QStringLiteral("LIMPAR"), {}, ignorado, tela.cbRef);
    for (const char* mes : kMeses)
        comandoCombo(QStringLiteral("ADD_ITEM"), QString::fromUtf8(mes), ignorado, tela.cbRef);

    // CdsAux belongs to DM: whatever query it held is dropped here, and it is left open on this
    // one.
    DM->CdsAux.close();
    DM->CdsAux.setSql(QStringLiteral("SELECT EMPRESA FROM CADCLI"));
    DM->CdsAux.open();
    const qint64 empresa = DM->CdsAux.asInteger(QStringLiteral("empresa"));

    CdsEnt.close();
    CdsEnt.open();
    comandoCombo(QStringLiteral("LIMPAR"), {}, ignorado, tela.cbEnt);
    // Stays 0, the first entity, when no row matches the client's.
    int selecionada = 0;
    // One item is added per row, so linha is also the item's index in the combo.
    for (int linha = 0; !CdsEnt.eof(); CdsEnt.next(), ++linha) {
        const qint64 codigo = CdsEnt.asInteger(QStringLiteral("EMPRESA"));
        if (codigo == empresa)
            selecionada = linha;
        comandoCombo(QStringLiteral("ADD_ITEM"), codigoEntidade(codigo) + QStringLiteral(" - ") + CdsEnt.text(QStringLiteral("NOME")),
                     ignorado, tela.cbEnt);
    }
    CdsEnt.close();
    comandoCombo(QStringLiteral("SET_INDEX"), QString::number(selecionada), ignorado, tela.cbEnt);
    // Comes last because a saved UNIDADE replaces the selection made just above, and its index
    // needs the filled list.
    carregaParametros();
}

void MotorGerador::comandoProgresso(const QString& verbo, const QVariant& valor, QObject* barra)
{
    auto* progresso = qobject_cast<QProgressBar*>(barra);
    if (!progresso)
        return;
    // A bar repaints at once on each new value, which costs a small file more than its query:
    // with its updates held, the new value is painted with the rest of the screen at the next pump.
    progresso->setUpdatesEnabled(false);
    // The bar ignores a value outside its range, so TOTAL has to come before the positions. After
    // a reset with minimum 0 the value is -1; raising it to 0 first makes the first INCREMENTAR
    // show 1 instead of 0.
    if (verbo == u"TOTAL")
        progresso->setMaximum(valor.toInt());
    else if (verbo == u"POSICAO")
        progresso->setValue(valor.toInt());
    else if (verbo == u"INCREMENTAR")   // a bar that was reset stands below its minimum
        progresso->setValue(std::max(progresso->value(), progresso->minimum()) + 1);
    progresso->setUpdatesEnabled(true);
}

void MotorGerador::comandoLista(const QString& verbo, QObject* lista)
{
    auto* arvore = qobject_cast<QTreeWidget*>(lista);
    if (arvore && verbo == u"LIMPAR")
        arvore->clear();
}

void MotorGerador::comandoBotao(const QString& verbo, const QVariant& valor, QObject* botao)
{
    // Push buttons and tool buttons are matched by exact class, so a subclass of either is
    // ignored.
    QAbstractButton* alvo = exatamente<QPushButton>(botao);
    if (!alvo)
        alvo = exatamente<QToolButton>(botao);
    if (!alvo)
        return;
    if (verbo == u"CLICK")
        emit alvo->clicked();   // the handler runs even on a disabled button
    else if (verbo == u"HABILITAR")
        alvo->setEnabled(valor.toBool());
}

void MotorGerador::comandoEdit(const QString& verbo, const QVariant& valor, QVariant& resultado, QObject* edit)
{
    // Handled before editServido because a subclass of the date edit is accepted for this verb.
    // For any other widget resultado keeps what the caller put in it.
    if (verbo == u"PEGA_DATA") {
        if (auto* data = qobject_cast<controls::TEvDateEdit*>(edit))
            resultado = data->DateValue();
        return;
    }
    QLineEdit* alvo = editServido(edit);
    if (!alvo)
        return;
    if (verbo == u"PEGA_TEXTO")
        resultado = textoComLiterais(*alvo);
    else if (verbo == u"FOCO")
        alvo->setFocus();
    else if (verbo == u"HABILITAR")
        alvo->setEnabled(valor.toBool());
}

void MotorGerador::comandoCombo(const QString& verbo, const QVariant& valor, QString& resultado, QObject* combo)
{
    // Emptied first, so a missing combo or a verb without an answer does not leave an old value
    // with the caller.
    resultado.clear();
    auto* alvo = qobject_cast<QComboBox*>(combo);
    if (!alvo)
        return;
    // SET_INDEX throws when its value is not a whole number, whereas an index outside the list
    // clears the selection. PEGA_INDEX answers "-1" when nothing is selected.
    if (verbo == u"LIMPAR")
        alvo->clear();
    else if (verbo == u"ADD_ITEM")
        adicionaSemSelecionar(*alvo, valor.toString());
    else if (verbo == u"SET_INDEX")
        alvo->setCurrentIndex(inteiroDecimal(valor.toString()));
    else if (verbo == u"PEGA_INDEX")
        resultado = QString::number(alvo->currentIndex());
    else if (verbo == u"PEGA_TEXTO")
        resultado = alvo->currentText();
    else if (verbo == u"FOCO")
        alvo->setFocus();
    else if (verbo == u"HABILITAR")
        alvo->setEnabled(valor.toBool());
}

void MotorGerador::comandoMemo(const QString& verbo, const QVariant& valor, QObject* memo)
{
    auto* alvo = qobject_cast<QPlainTextEdit*>(memo);
    if (!alvo)
        return;
    if (verbo == u"ADICIONAR")
        alvo->appendPlainText(valor.toString());
    else if (verbo == u"SUBSTITUIR")
        alvo->setPlainText(valor.toString());
}

void MotorGerador::processaMensagens()
{
    // Waiting clicks and timers run inside this call, so their handlers can change the screen and
    // this object before it returns.
    QCoreApplication::processEvents();
}

QString MotorGerador::arquivoParametros() const
{
    return IniFile::findNoCase(caminhoBase(QStringLiteral("D")), QStringLiteral("ZUMARPARAM.INI"));
}

void MotorGerador::carregaParametros()
{
    const IniFile ini(arquivoParametros());
    defineTexto(tela.edtLocal, ini.readString(kSecaoLocal, QStringLiteral("CAMINHO")));
    const QString unidade = ini.readString(kSecaoLocal, QStringLiteral("UNIDADE"));
    // Keeps an empty UNIDADE away from SET_INDEX, which would throw on it. The value is a position
    // in the entity list, not an entity code.
    if (!somenteNumeros(unidade).trimmed().isEmpty()) {
        QString ignorado;
        comandoCombo(QStringLiteral("SET_INDEX"), unidade, ignorado, tela.cbEnt);
    }
    defineTexto(tela.edtNomeContrInterno, ini.readString(kSecaoControlador, QStringLiteral("NOME")));
    defineTexto(tela.edtCpfContrInterno, ini.readString(kSecaoControlador, QStringLiteral("CPF")));
}

void MotorGerador::salvaParametros()
{
    IniFile ini(arquivoParametros());
    auto textoDe = [this](QObject* edit) {
        // Stays null when the widget is missing or not served, and is then written as empty text.
        QVariant texto;
        comandoEdit(QStringLiteral("PEGA_TEXTO"), {}, texto, edit);
        return texto.toString();
    };
    QString unidade;
    comandoCombo(QStringLiteral("PEGA_INDEX"), {}, unidade, tela.cbEnt);
    ini.writeString(kSecaoLocal, QStringLiteral("CAMINHO"), textoDe(tela.edtLocal));
    ini.writeString(kSecaoLocal, QStringLiteral("Unidade"), unidade);
    ini.writeString(kSecaoControlador, QStringLiteral("NOME"), textoDe(tela.edtNomeContrInterno));
    ini.writeString(kSecaoControlador, QStringLiteral("CPF"), textoDe(tela.edtCpfContrInterno));
    QString motivo;
    // save reports failure through its return value; it is turned into an exception here so that
    // the caller cannot overlook it.
    if (!ini.save(&motivo))
        throw Error(motivo);
}

// An empty folder stays empty: a lone separator would point the package at the root folder.
QString MotorGerador::getCaminhoDestino()
{
    QVariant texto;
    comandoEdit(QStringLiteral("PEGA_TEXTO"), {}, texto, tela.edtLocal);
    const QString pasta = texto.toString();
    // "/dados" becomes "/dados/", while "/dados/" is returned unchanged, so a file name can be
    // appended directly.
    return pasta.isEmpty() || pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

// Read once: a code changed on the parameter screens shows after the screen is opened again.
QString MotorGerador::codigoUnidadeCorte(const QString& entidade)
{
    // The query has no filter, so one opening serves later calls for other entities as well.
    if (!cdsUA.active())
        cdsUA.open();
    return siap::codigoUnidadeCorte(cdsUA, entidade);
}

} // namespace zumar::engine
