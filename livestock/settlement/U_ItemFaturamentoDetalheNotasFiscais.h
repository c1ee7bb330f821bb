#pragma once
// "Detalhes do Acerto - Notas Fiscais": one note of a settlement: the
// seller's note (a producer's note chosen from the order, an NF-e key or a
// model-1 note), its complement, or the plant's own note with its number,
// and the species a complement or own note covers
// (U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h). It edits the
// item screen's Q_AcertoNotaFiscal.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento;

class TF_ItemFaturamentoDetalheNotasFiscais : public TF_DetailGrid5 {
 public:
  explicit TF_ItemFaturamentoDetalheNotasFiscais(TComponent* owner);

  TcxDBRadioGroup* cxDBRadioTipoNota{};
  TDBLookupComboBox* DBLookupComboBox1{};  // document model
  TDBEdit *DBEditNumero{}, *DBEditSerie{}, *DBEditEspecie{}, *DBEditValor{}, *DBEditBase{},
      *DBEditAliquota{}, *DBEditEmissao{}, *DBEditEntrada{}, *DBEdit10ChaveAcesso{},
      *DBEditCategoria{}, *DBEditCategoriaComplemento{};
  TSpeedButton* SpeedButtonPesquisaNota{};
  TSpeedButton *SpeedButtonCategoria{}, *SpeedButtonCategoriaComplemento{};
  TDBEdit *DBTextCategoria{}, *DBTextCategoriaComplemento{};
  TPanel *pnlChave{}, *pnlDatas{}, *pnlCategoria{}, *pnlCategoriaComplemento{}, *pnlIcms{};
  TGroupBox* GroupBoxEspecies{};
  TcxGrid* cxGrdEspeciesComplemento{};
  TcxGridDBTableView* cxGrdEspeciesComplementoDBTableView1{};
  TSpeedButton *SpeedButtonInclui{}, *SpeedButtonAltera{}, *SpeedButtonExclui{};
  TQuery* Q_documentoFiscal{};
  TDataSource* DS_documentoFiscal{};
  TQuery* Q_AcertoEspecieComplemento{};
  TDataSource* DS_AcertoEspecieComplemento{};
  TQuery* Q_NotaFiscal{};
  TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento* F_Especie{};

  std::string vChaveAcessoNFP;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  // The rules of the row's note type; Escolhido when the clerk chose it
  // (the form's own default does not enable the model).
  void AplicaTipoNota(bool Escolhido);
  void RegrasModelo();
  virtual void PesquisaNotaProdutor();
  virtual void DBEdit10ChaveAcessoExit(TObject* Sender);
  bool ConfereValorEspecies();
  // The entry categories a note may take (own notes, complement notes): the
  // search's text for code 0, else the code's category, open.
  Owned<TQuery> qPesquisaCategoriaEntrada(double sequencial_categoria);
  Owned<TQuery> qPesquisaCategoriaComplemento(double sequencial_categoria);
  void atualizaNotafiscalProdutor(const std::string& chave_Acesso, const std::string& especie,
                                  double modelo_documento, double id_nota_fiscal_produtor);

 private:
  void ReabreEspecies();
  Owned<TQuery> CategoriaPesquisada(const char* Sql, double sequencial_categoria);
  // The category search of Edit; the chosen code goes in and the exit runs.
  void PesquisaCategoria(TDBEdit* Edit, const std::string& Sql, int CampoPadrao);
  // The exit of a category edit: the code's description beside it.
  void DescricaoCategoria(TDBEdit* Edit, const char* Campo, bool Complemento);
  // Set by the leave button, so that closing skips the value check.
  bool vSaiuSemGravar = false;
};

}  // namespace vorta
