#pragma once
// One freight document, edited on the list's own query (F_Fretes_CTRC's
// Q_Fretes): the list creates the form for each new or change action, the
// detail base posts and applies the list's query, and the list's before-post
// runs the checks below, which bring the clerk to the field at fault.
#include <functional>
#include <string>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
 public:
  explicit TF_Fretes_CTRC_Detalhe(TComponent* owner);
  ~TF_Fretes_CTRC_Detalhe() override;

  TPageControl* PageControl1{};
  TTabSheet* TabSheet1{};  // "&CTRC"
  TTabSheet* TabSheet2{};  // "Dados Adicionais"
  TTabSheet* TabSheet3{};  // "&Nota Fiscal Transportada"

  // ---- CTRC ----
  TDBEdit* DBEdit_Chave{};
  TDBEdit* DBEdit_NumeroCTRC{};
  TDBEdit* DBEdit_DataEmissao{};
  TDBEdit* DBEdit_DataRetorno{};
  TDBEdit* DBEdit_DataPrevisao{};
  TDBEdit* DBEdit_Serie{};
  TDBRadioGroup* RG_Frete{};
  TDBRadioGroup* RG_TipoFrete{};
  TDBRadioGroup* RG_TipoViagem{};
  TDBRadioGroup* RG_TipoServico{};
  TGroupBox* GroupBox_Remetente{};  // " Remetente "
  TDBEdit* DBEdit_Remetente{};
  TLabel* Label_NomeRemetente{};
  TLabel* Label_UFRemetente{};
  TDBCheckBox* CB_RuralRemetente{};  // "Pr. Rural"
  TDBEdit* DBEdit_PropriedadeRemetente{};
  TLabel* Label_EnderecoRemetente{};
  TLabel* Label_CidadeRemetente{};
  TLabel* Label_CPFRemetente{};
  TLabel* Label_InscricaoRemetente{};
  TGroupBox* GroupBox_Destinatario{};  // " Destinatário "
  TDBEdit* DBEdit_Destinatario{};
  TDBCheckBox* CB_RuralDestinatario{};  // "Pr. Rural"
  TDBEdit* DBEdit_PropriedadeDestinatario{};
  TLabel* Label_CPFDestinatario{};
  TLabel* Label_InscricaoDestinatario{};
  TLabel* Label_NomeDestinatario{};
  TDBEdit* DBEdit_EnderecoDestinatario{};
  TDBEdit* DBEdit_CidadeDestinatario{};
  TDBEdit* DBEdit_UFDestinatario{};
  TGroupBox* GroupBox_Veiculo{};  // " Veículo "
  TDBEdit* DBEdit_Veiculo{};
  TDBEdit* DBEdit_Marca{};
  TDBEdit* DBEdit_Placa{};
  TDBEdit* DBEdit_UFPlaca{};
  TDBEdit* DBEdit_CidadePlaca{};
  TLabel* Label_CidadePlaca{};
  TLabel* Label_UFCidadePlaca{};
  TDBEdit* DBEdit_PlacaCarreta{};
  TDBEdit* DBEdit_Transportadora{};
  TDBEdit* DBEdit_Motorista{};
  TDBEdit* DBEdit_Viagem{};
  TGroupBox* GroupBox_Composicao{};
  TDBEdit* DBEdit_PrecoFrete{};
  TLabel* Label_PrecoFrete{};
  TLabel* Label_ValorTonelada{};  // "Valor / Tonelada"
  TDBEdit* DBEdit_PesoFrete{};
  TDBEdit* DBEdit_ValorFrete{};
  TDBEdit* DBEdit_SecCat{};
  TDBEdit* DBEdit_Despesas{};
  TDBEdit* DBEdit_Pedagio{};
  TDBEdit* DBEdit_Outros{};
  TDBEdit* DBEdit_BaseCalculo{};
  TDBEdit* DBEdit_Aliquota{};
  TDBEdit* DBEdit_ValorICMS{};
  TDBEdit* DBEdit_SitTrib{};
  TDBEdit* DBEdit_AliquotaReducao{};
  TDBEdit* DBEdit_ValorTotal{};
  TDBEdit* DBEdit_CFOP{};
  TGroupBox* GroupBox_Consignatario{};  // "Consignatário"
  TDBEdit* DBEdit_Consignatario{};
  TDBEdit* DBEdit_NomeConsignatario{};  // read only
  TDBEdit* DBEdit_EnderecoConsignatario{};
  TDBEdit* DBEdit_CidadeConsignatario{};
  TDBEdit* DBEdit_UFConsignatario{};

  // ---- Dados Adicionais ----
  TDBEdit* DBEdit_LocalEntrega{};
  TLabel* Label_LocalEntrega{};
  TLabel* Label_UFEntrega{};
  TDBEdit* DBEdit_LocalColeta{};
  TLabel* Label_LocalColeta{};
  TLabel* Label_UFColeta{};
  TDBMemo* DBMemo_Observacao{};
  TButton* B_ObservacaoPadrao{};     // "Insere Observação Padrão (F8)"
  TButton* B_CondicoesEspeciais{};   // "Condições Especiais de Transpoortes"
  TGroupBox* GroupBox_Seguradora{};  // "Seguradora"
  TDBEdit* DBEdit_NumeroRNTRC{};
  TDBEdit* DBEdit_Seguradora{};
  TDBEdit* DBEdit_NumeroApolice{};
  TDBEdit* DBEdit_Averbacao{};
  // Who insures: 0 "Remetente" to 5 "Tomador de Serviços".
  TDBLookupComboBox* DBLookup_ResponsavelSeguro{};
  TMemTable* M_ResponsavelSeguro{};
  TDataSource* DS_ResponsavelSeguro{};

  // ---- Nota Fiscal Transportada ----
  TGroupBox* GroupBox_Mercadoria{};  // " Mercadoria Transportada "
  TDBEdit* DBEdit_NaturezaCarga{};
  TLabel* Label_NaturezaCarga{};
  TDBEdit* DBEdit_Quantidade{};
  TDBEdit* DBEdit_Especie{};
  TDBEdit* DBEdit_Peso{};
  TDBEdit* DBEdit_M3{};
  TDBEdit* DBEdit_ValorMercadoria{};
  // The unit: 0 "M3", 1 "KG", 2 "TON", 3 "UNIDADE", 4 "LITROS".
  TDBLookupComboBox* DBLookup_Unidade{};
  TMemTable* M_Unidade{};
  TDataSource* DS_Unidade{};
  TSpeedButton* b_AdicionaNota{};
  TSpeedButton* b_ModificaNota{};
  TSpeedButton* b_ExcluiNota{};
  // "Dados Notas Fiscais Transportadas"
  TQuery* Q_FreteCTRCNota{};
  TUpdateSQL* UpdFreteCTRCNota{};
  TDataSource* DS_FreteCTRCNota{};
  TcxGrid* cxGridNotas{};
  TcxGridDBTableView* cxGridNotasDBTableView1{};

  // Price per tonne of the chosen freight price (0 when none).
  double Valor_Frete = 0;
  // Set at showing, cleared by the price field's exit: the first price
  // exit of a showing leaves the toll alone.
  bool InicForm = false;
  double v_old_id_preco_frete = 0;
  double v_old_natureza_carga = 0;
  double v_new_natureza_carga = 0;

  // The checks of a document about to be posted; a failure brings the clerk
  // to the field and aborts the post.
  void ConfereGravacao();

  void Calcula_Total();
  void Frete_Natureza_Operacao(double QuemPaga, const std::string& UFRemetente,
                               const std::string& UFDestinatario);
  void InsereObservacaoPadrao();
  bool ObservacaoEditavel() const;
  // Adds the line below the remarks (as the first line when there are none).
  void AdicionaLinhaObservacao(const std::string& linha);
  virtual void B_CondicoesEspeciaisClick(TObject* Sender);
  // Reopens the notes carried by the document.
  void ReabreNotas();
  virtual void b_AdicionaNotaClick(TObject* Sender);
  virtual void b_ModificaNotaClick(TObject* Sender);
  virtual void b_ExcluiNotaClick(TObject* Sender);

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void DBEdit_PrecoFreteEnter(TObject* Sender);
  void DBEdit_PrecoFreteExit(TObject* Sender);
  void DBEdit_ValorFreteEnter(TObject* Sender);
  void DBEdit_AliquotaExit(TObject* Sender);
  void DBEdit_NaturezaCargaExit(TObject* Sender);
  void DBEdit_DataEmissaoExit(TObject* Sender);
  void DBEdit_LocalColetaExit(TObject* Sender);
  void DBEdit_LocalEntregaExit(TObject* Sender);
  void DBEdit_CidadePlacaExit(TObject* Sender);
  void DBEdit_UFPlacaExit(TObject* Sender);
  // The town of the column in the name and state labels.
  void MostraCidade(const char* coluna, TLabel* nome, TLabel* uf);
  void DBEdit_VeiculoExit(TObject* Sender);
  void DBEdit_RemetenteExit(TObject* Sender);
  void DBEdit_DestinatarioExit(TObject* Sender);
  void DBEdit_ConsignatarioExit(TObject* Sender);
  void DBEdit_PropriedadeRemetenteExit(TObject* Sender);
  void DBEdit_PropriedadeDestinatarioExit(TObject* Sender);
  // The property field and its button show only while the box is ticked.
  void AplicaPropriedadeRural();
  void DBEdit_TransportadoraExit(TObject* Sender);
  void DBEdit_MotoristaExit(TObject* Sender);
  void DBEdit_SitTribExit(TObject* Sender);
  // The search of a lookup field (its button, or F3 in it): the chosen value
  // fills the field and runs its exit.
  void PesquisaCampo(TDBEdit* campo);

 private:
  struct TPesquisaCampo;
  std::vector<TPesquisaCampo> pesquisas_;
  void CriaPesquisas();
  TF_Fretes_CTRC* lista_ = nullptr;
  bool focalizando_ = false;
  TQuery* Fretes() const;
  TField* Campo(const char* nome) const;
  double Numero(const char* nome) const;
  // The company parameter's value; Null without a parameter row.
  Variant Parametro(const char* nome) const;
  void NovoDocumento();
  // Shows the message, brings the clerk to `campo` and aborts.
  [[noreturn]] void Recusa(const std::string& mensagem, TWinControl* campo,
                           TMsgDlgType tipo = mtInformation);
  void Focaliza(TWinControl* campo);
  void HabilitaBotoesVeiculo(bool habilita);
};

extern TF_Fretes_CTRC_Detalhe* F_Fretes_CTRC_Detalhe;

}  // namespace vorta
