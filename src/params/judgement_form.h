#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace zumar::controls {
class TEvDBDateEdit;
}

namespace zumar::params {

class DataSetModel;
class DBComboBox;
class DBEdit;

// The screen where the judgements of the entity's accounts are entered, changed and deleted.
// It edits the main data module's cdsJulgamento_Contas: view mode browses the list; "Inserir"
// and "Alterar" edit one row until "Confirmar" stores it (after its checks) or "Cancelar"
// drops it. Every store and delete is one transaction of DM's connection.
class TfrmJulgamento_Contas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJulgamento_Contas(QWidget* parent = nullptr);
    ~TfrmJulgamento_Contas() override;

    // Loads the list in view mode; a load error reaches the caller.
    void FormShow();

    int Erros = 0;   // rows the database refused in the last store or delete

    QLabel* PnTitulo = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    DBEdit* EdtExercicioJulgado = nullptr;
    controls::TEvDBDateEdit* EdtDtReceb = nullptr;
    controls::TEvDBDateEdit* EdtDtSessao = nullptr;
    DBComboBox* CbResultVotacao = nullptr;
    DBEdit* EdtResolDecisao = nullptr;
    controls::TEvDBDateEdit* EdtDtPublicacao = nullptr;
    DBEdit* EdtVeicPub = nullptr;
    DBEdit* EdtLinkPub = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    void done(int resultado) override;   // FormClose: the list closes, pending changes dropped

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    bool confere();
    void grava();
    void modoConsulta();
    void recarrega();
    void protegido(void (TfrmJulgamento_Contas::*acao)());

    QList<QWidget*> m_editores;
    std::unique_ptr<DataSetModel> m_modelo;
};

// The main window's "Julgamento Contas" command: loads, shows modally and frees the screen.
void abreJulgamentoContas(QWidget* parent);

} // namespace zumar::params
