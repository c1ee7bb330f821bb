#pragma once
// Builds a shipment (romaneio) from the closed orders of the order list:
// orders go on it in loading order, move up and down, come off again, and
// the shipment is finally released for expedition.
//
// The screen works against the order list that opens it and takes from it
// the company, the period, the sales team or region searched, the clerk's
// permissions and two checks; TListaPedidosRomaneio is that much of the list.
#include <string>
#include <vector>

#include "frame/C_Form5.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TListaPedidosRomaneio {
 public:
  virtual ~TListaPedidosRomaneio() = default;

  virtual Variant CodigoEmpresa() = 0;
  // The period the list searched.
  virtual TDateTime Data() = 0;
  virtual TDateTime DataFinal() = 0;
  // The sales team or region the list is searching by, "0" when none.
  virtual std::string EqpVenda() = 0;
  virtual std::string RegVenda() = 0;
  // "R" when the list filters by sales region, else by sales team.
  virtual std::string vFiltro_digitacao_pedido() = 0;
  virtual int utiliza_ordem_carregamento() = 0;

  // A column of the clerk's VORTA_RH.FUNCIONARIO row (ALTERAR_PEDIDOS,
  // VISUALIZA_PEDIDOS_USUARIO); 0 when the clerk has none.
  virtual int Permissao(const std::string& Coluna);
  // Whether an order of the client may go on a shipment: a client with
  // overdue receivables needs the clerk's word and a permitted supervisor.
  // Leaves who and when in usuarioInclusaoRomaneio / dataInclusaoRomaneio.
  virtual bool validaClienteInadimplenteRomaneio(const Variant& codigoEmpresa,
                                                 const Variant& codigoCliente);
  // False, after a warning, when the shipment mixes freight modalities that
  // the company does not allow together.
  virtual bool ValidaTipoFretePedidoRomaneio(const std::string& pSequencialRomaneio);

  std::string usuarioInclusaoRomaneio;
  TDateTime dataInclusaoRomaneio{};
};

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5 {
 public:
  explicit TF_AdicionaPedidoRomaneio(TComponent* owner);
  ~TF_AdicionaPedidoRomaneio() override;

  // The order list that opened the screen (not owned).
  TListaPedidosRomaneio* Lista = nullptr;
  std::string vFiltro_digitacao_pedido = "R";

  TQuery* Q_Pedidos{};
  TQuery* Q_PedidosEquipe{};
  TQuery* Q_PedidosRegiao{};
  TQuery* Q_Pedido_Romaneio{};
  TDataSource* DS_Pedidos{};
  TDataSource* DS_Pedido_Romaneio{};

  TGroupBox* GroupBox1{};  // "Pedidos"
  TGroupBox* GroupBox2{};  // the shipment
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* DBGrid1{};
  TcxGrid* cxGrid2{};
  TcxGridDBTableView* DBGrid2{};
  TSpeedButton* b_Adiciona_Todos{};
  TSpeedButton* b_Adiciona{};
  TSpeedButton* b_Remove_Todos{};
  TSpeedButton* b_Remove{};
  TSpeedButton* b_Sobe{};
  TSpeedButton* b_Desce{};
  TSpeedButton* b_enviar{};
  TSpeedButton* b_Romaneio{};
  TEdit* Edit1{};
  TCheckBox* chkMeusPedidos{};
  TRadioGroup* rdgNomeSocialRazaoSocial{};  // "Identificar clientes por"
  TCheckBox* CHK_FiltroData{};
  TcxDateEdit* EDT_DataInicial{};
  TcxDateEdit* EDT_DataFinal{};
  TSpeedButton* B_Filtrar{};
  TLabel* Label4{};  // order count
  TLabel* Label5{};  // weight

  void AfterConstruction() override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void b_AdicionaClick(TObject* Sender);
  virtual void b_Adiciona_TodosClick(TObject* Sender);
  virtual void b_RemoveClick(TObject* Sender);
  virtual void b_Remove_TodosClick(TObject* Sender);
  virtual void b_SobeClick(TObject* Sender);
  virtual void b_DesceClick(TObject* Sender);
  virtual void b_EnviarClick(TObject* Sender);
  virtual void b_RomaneioClick(TObject* Sender);
  virtual void chkMeusPedidosClick(TObject* Sender);
  virtual void CHK_FiltroDataClick(TObject* Sender);
  virtual void B_FiltrarClick(TObject* Sender);
  virtual void rdgNomeSocialRazaoSocialPropertiesChange(TObject* Sender);
  // Title click of a grid: its list sorted by the column, ascending.
  void CliqueTitulo(TcxGridDBTableView* Grade, TcxGridDBColumn* Coluna);

  // Screen state; the shipment dialog writes the first two.
  std::string sequencial_romaneio;
  bool existe_romaneio = false;
  int ordem_carregamento = 0;

 protected:
  TF_AdicionaPedidoRomaneio(TComponent* owner, const char* Tag);

  // The SQL of the available orders (team or region variant), with or
  // without the delivery-date filter.
  virtual std::string SQLPedidos(bool Regiao, bool FiltroEntrega) const;
  virtual std::string SQLPedidoRomaneio() const;
  // Puts the taken orders on the shipment; how many went on.
  virtual int IncluiPedidosRomaneio();
  virtual void AtribuiParametrosPedidos();
  // The columns of both grids; the sixth names the client.
  virtual void MontaColunas();
  // The shipment of an action that found none on screen; false when the
  // clerk cancelled the choice.
  bool NovoRomaneio();
  void GravaOrdemCarregamento(const Variant& Pedido, int Ordem);
  void Renumera();
  int MaiorOrdem();
  void ReabrePedidos();
  void AbreRomaneio();
  virtual void AtualizaContadores();
  void HabilitaBotaoRomaneio();
  void HabilitaBotoesCarga();
  // Aborts, after a warning, when the shipment went to a routing platform
  // and the clerk may not change it.
  void ValidaRomaneioIntegrado(const std::string& Romaneio);
  virtual void TelaOcioso();
  virtual void ExcluiRomaneioVazio();
  // Releases the orders under key 0; aborts, changing nothing, on an
  // invoiced one.
  void RetiraPedidos(const std::vector<int>& Linhas);
  bool Marchant(TDataSet& Pedidos) const;
  void FimInclusao();
  void MantemRomaneioVazio();
  // Runs the block that moves the order at the cursor one place.
  void MoveOrdem(const char* Bloco);
  // A statement of this screen under the screen's own tag.
  std::string Sql(const char* Comando) const;
  // Whether the shipment went to a routing platform (named in Roteirizador)
  // and the clerk may not change it.
  bool RomaneioIntegradoBloqueado(const std::string& Romaneio, std::string& Roteirizador);
  void ReposicionaRegistro(const Variant& Pedido);
  // False when the shipment may not leave for its clients' situation.
  bool ConsultaClientesSefaz();
  // The loading order becomes the delivery order when the company asks so.
  virtual void InverteOrdem();
  void Q_PedidosAfterOpen(TDataSet& DataSet);
  virtual void Q_Pedido_RomaneioAfterOpen(TDataSet& DataSet);
  void Q_Pedido_RomaneioAfterScroll(TDataSet& DataSet);

  std::string Tag_;  // the statements' tag comment
  std::vector<Variant> sequencialPedidosIncluir;
  bool FIsRegiao = false;
  bool FIsEquipe = false;
  int filtrarData_ = 1;
  bool romaneioCriado_ = false;  // the last NovoRomaneio created its shipment
};

extern TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio;

}  // namespace vorta
