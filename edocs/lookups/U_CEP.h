#pragma once
// "Pesquisa CEP": the postcode lookup. Consulta asks the postcode service
// for one postcode ("99999-999") and keeps VORTA_FIN.CIDADE and
// VORTA_FIN.CEP in step with its answer; Pesquisa lets the person look a
// postcode up by street, district, town and state. The taxpayer-registry
// dialog keeps one for its lifetime; Dados holds the last address found.
//
// Every call carries the installation's identity: the access key (MD5 of
// a text built from fixed parts kept in the installation's settings, the
// database name and the company's CNPJ) and a line naming the server, the
// workstation and the users.
#include <string>

#include "frame/C_Form5.h"

namespace vorta {

class TMemTable;
class TMenuItem;
class TDataSource;
class TEdit;
class TNumEdit;
class TcxGrid;
class TcxGridDBTableView;

struct TDadosCEP {
  double IDCidade = 0;
  std::string CodigoMunicipio, CEP, Endereco, UF, Municipio, Bairro;
};

class TF_CEP : public TF_Single_Form5 {
 public:
  explicit TF_CEP(TComponent* owner);
  ~TF_CEP() override;

  TEdit *edtEnd, *edtBairro, *edtMunic, *edtUf;
  // How many addresses the search lists at most: a whole number, at least 1.
  TNumEdit* spnLimite;
  TSpeedButton *B_Localiza, *B_OK, *B_Cancela;
  TMenuItem *Localizar1, *OK1;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* cxGrid1DBTableView1;
  TMemTable* tblResultado;
  TDataSource* dsResultado;

  TDadosCEP Dados;

  // 0 found (Dados filled, tables in step), -1 not found or not written as
  // "99999-999", 9 the service failed or could not be reached. Never raises.
  int Consulta(const std::string& pCEP);
  // -2 when the dialog is not closed with OK; else Consulta of the chosen row.
  int Pesquisa();
  void Inicializa();
  void SincronizaTabelas();

  virtual void B_LocalizaClick(TObject* Sender);
  virtual void B_OKClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);
  void Sair1Click(TObject* Sender) override;

  // The identity sent with every call.
  static std::string ChaveAcesso();
  static std::string InformacaoInstalacao();
};

// The search on its own: the address of the postcode the clerk chose (now
// in the city and postcode tables) is shown to him, or why there is none.
void ExecutaPesquisaCep();

}  // namespace vorta
