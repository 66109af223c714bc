#include "telemetry/show_hook.h"

#include "core/app_exception.h"
#include "telemetry/facade.h"
#include "telemetry/tracker.h"

#include <QEvent>
#include <QMetaProperty>
#include <QWidget>

namespace zumar::telemetry {

namespace {

// Utility windows of the maker's suite that report no page view (case counts).
const char* const kExcluidas[] = {
    "TfrmAguardeVista", "TFrmFundo", "TFrmFundo2", "TFrmFundo3", "TFrmFundo4", "TFrmFundo5", "TFrmAguarde",
    "TFrmPesquisaEmpresa", "TFrmAlmoxarifado", "TFrmEspera", "TFrmSelecionaEntidade", "TFrmSelEntidade",
    "TfrmCarregando", "TFrmConectando", "TFrmAtuModulo", "TFrmDiretorio", "TFrmSenha", "TForm1",
};

// Tied-resource code edits, in search order.
const char* const kEditsCodigo[] = {"EDITVINCCOD", "EDTVC", "EDVINCOD", "EDVINCODIGO", "EDTVINCODIGO"};

QString nomeClasse(const QObject& objeto)
{
    const QString completo = QLatin1String(objeto.metaObject()->className());
    return completo.mid(completo.lastIndexOf(u':') + 1);
}

bool excluida(const QString& classe)
{
    for (const char* nome : kExcluidas)
        if (classe == QLatin1String(nome))
            return true;
    return false;
}

QObject* procuraComponente(const QWidget& formulario)
{
    const QList<QObject*> filhos = formulario.findChildren<QObject*>();
    for (const char* nome : kEditsCodigo)
        for (QObject* filho : filhos)
            if (filho->objectName().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return filho;
    return nullptr;
}

// Sets the property only where the component's class has it writable.
void setPropriedade(QObject* componente, const char* propriedade, const QVariant& valor)
{
    if (!componente)
        return;
    const int indice = componente->metaObject()->indexOfProperty(propriedade);
    if (indice >= 0 && componente->metaObject()->property(indice).isWritable())
        componente->setProperty(propriedade, valor);
}

class GanchoExibicao : public QObject {
public:
    explicit GanchoExibicao(QWidget& formulario) : QObject(&formulario), m_formulario(formulario) {}

    // The window system's shows and hides (a restore from the task bar) count for nothing. The
    // program's show is reported once the events of the moment are handled, so the hide and
    // show of a screen's own placing (an MDI child taken into its frame) make one report.
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo != &m_formulario || evento->spontaneous())
            return false;
        if (evento->type() == QEvent::Hide) {
            m_relatado = false;
        } else if (evento->type() == QEvent::Show) {
            setPropriedade(procuraComponente(m_formulario), "maxLength", 4);
            if (!m_agendado) {
                m_agendado = true;
                QMetaObject::invokeMethod(this, &GanchoExibicao::aoExibir, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void aoExibir()
    {
        m_agendado = false;
        if (!m_formulario.isVisible() || m_relatado)
            return;
        m_relatado = true;
        const QString classe = nomeClasse(m_formulario);
        if (excluida(classe))
            return;
        try {
            if (TGoogleAnalytics* rastreador = obtemAnalytics())
                rastreador->PageView(classe, classe);
        } catch (const std::bad_alloc& e) {
            AppException(e);   // the tracker's threads could not start: memory is short for the program too
        } catch (...) {
            // usage reports never disturb the user
        }
    }

    bool m_agendado = false;
    bool m_relatado = false;
    QWidget& m_formulario;
};

} // namespace

void instalaGanchoExibicao(QWidget& formulario)
{
    formulario.installEventFilter(new GanchoExibicao(formulario));
}

} // namespace zumar::telemetry
