#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace zumar::params {

class DataSetModel;
class Tdmparam;

// The screen where the accountant gives each revenue ficha used by withholdings the court's
// code of its retention type, typed in or picked (F2) from the court's list. View mode
// browses; "Alterar" edits the code column until "Confirmar" stores or "Cancelar" drops it.
class Tfrmretencao : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmretencao(QWidget* parent = nullptr);
    ~Tfrmretencao() override;

    // Creates the data module and loads the fichas; a load error reaches the caller.
    void FormShow();
    Tdmparam* dm() const { return m_dm.get(); }
    bool emEdicao() const;

    QLabel* PnTitulo = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void BtnAlterarClick();
    void BtnOkClick();
    void BtnCancelClick();
    void escolheCodigo();
    void modoConsulta();

    std::unique_ptr<Tdmparam> m_dm;
    std::unique_ptr<DataSetModel> m_modelo;
};

// The main window's "Tipo Retenção" command: loads, shows modally and frees the screen.
void abreTipoRetencao(QWidget* parent);

} // namespace zumar::params
