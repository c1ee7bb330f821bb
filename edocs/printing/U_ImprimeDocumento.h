#pragma once
// "Impressão de Documentos": a document model picked by number (among the
// models of the user's groups), its declared parameters typed in, then
// previewed or printed. Callers in code fill the parameters themselves
// (VisualizaDocumentoSemTela, ImprimeDocumentoSemTela).
//
// A model is data only. Its queries run through the database adapter as
// queries, so a stored statement can read and never write. An office model
// (an ODF or Office Open XML file) is filled by our own writer: one copy of
// the file per row of each master query, every "<<FIELD>>" placeholder
// replaced by the row's value; the copies are opened (preview) or printed
// with the desktop's programs. A report model (TIPO 'R') is a template in the
// reports' own format over the pipelines "RBpp_" + query name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edocs/printing/FontesModelo.h"
#include "frame/C_Print_Form5.h"

namespace vorta {

class TBandedReport;
class TGroupBox;

class TF_ImprimeDocumento : public TF_Print_Form5 {
 public:
  explicit TF_ImprimeDocumento(TComponent* owner);
  ~TF_ImprimeDocumento() override;

  TGroupBox* gbDocumento{};
  TEdit* edtDocumento{};
  TSpeedButton* btnPesquisaDocumento{};
  TLabel* lblDocumento{};
  TGroupBox* gbParametros{};
  std::unique_ptr<TBandedReport> CurrentReport;
  // The number typed and the one whose parameters are built.
  std::string NovoDocumento, AntigoDocumento;
  // The files of the last office fill, in order.
  std::vector<std::string> Documentos;

  using TParametros = std::vector<std::pair<std::string, Variant>>;
  // Sender: the button whose role the call takes.
  void VisualizaDocumentoSemTela(int ID, const TParametros& Params, TObject* Sender);
  void ImprimeDocumentoSemTela(int ID, const TParametros& Params, TObject* Sender);

  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  virtual void edtDocumentoExit(TObject* Sender);
  virtual void btnPesquisaDocumentoClick(TObject* Sender);

  // A parameter's lookup (its model query): the edit takes the chosen code
  // and shows its description; a list adds the chosen value as a line.
  virtual void pesquisaParametro(const std::string& Nome);
  virtual void pesquisaListaValores(const std::string& Nome);
  void descreveParametro(const std::string& Nome);
  std::string sqlPesquisaParametro(const std::string& Nome);

  void criaParametros();
  void destroiParametros();
  void criaFontesDados(bool relatorio);
  void destroiFontesDados();
  void atribuiParametros();
  // Writes the filled copies of the office model; answers their paths.
  std::vector<std::string> preencheDocumento();

 private:
  void semTela(int ID, const TParametros& Params, TObject* Sender);
  // The lookup's own parameters take the values of the controls of the same
  // names; the lists go to the hand-over table.
  void atribuiValoresControles(TQuery& query);
  void gravaListas();
  void produz(TObject* Sender);
  void relatorio(bool visualiza);
  void office(bool visualiza);
  double modeloAtual() const;

  TFontesModelo fontes_;
  std::vector<TComponent*> controles_;
  Owned<TQuery> modelo_;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;

}  // namespace vorta
