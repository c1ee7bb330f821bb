/*
 * Declares the dialog in which one title is typed: data-bound edits for the columns, labels for
 * names that go with codes, and a handler for leaving each of several fields. The row comes from
 * the data source given to the constructor, and saving and closing come from the detail form it
 * derives from. The private search routine takes the target edit, a statement, a column and
 * optional bound values, so one routine can serve different code fields.
 */
#pragma once
// One new title of a conversion (the conversion dialog's current new title).
#include <string>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
 public:
  TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner, TDataSource* Titulo);

  // These pointers start null, so a control must be created before a handler touches it.
  TDBEdit* DBEdit_Numero{};
  TDBEdit* DBEdit_Cliente{};
  TDBEdit* DBText_Cliente{};
  TLabel* Label_Empenho{};  // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit_Empenho{};
  TDBEdit* DBText_Empenho{};
  TDBEdit* DBText_Chave{};
  TDBEdit* DBEdit_Banco{};
  TDBEdit* DBEdit_Empresa{};
  TDBEdit* DBEdit_Especie{};
  TDBEdit* DBText_Especie{};
  TDBEdit* DBEdit_Agente{};
  TDBEdit* DBEdit_EspecieCobranca{};
  TDBEdit* DBEdit_Local{};
  TDBEdit* DBEdit_Emissao{};
  TDBEdit* DBEdit_VencimentoOriginal{};
  TDBEdit* DBEdit_Vencimento{};
  TDBEdit* DBEdit_Valor{};
  TDBEdit* DBEdit_Multa{};
  TDBEdit* DBEdit_MoraDiaria{};
  TDBEdit* DBEdit_Desconto{};
  TDBEdit* DBEdit_DataDesconto{};
  TDBEdit* DBEdit_Moeda{};
  TDBEdit* DBEdit_Despesas{};
  TDBEdit* DBEdit_NumeroBanco{};
  TDBMemo* DBMemo_Observacao{};
  // The searches of the code fields (F3 in the field presses them).
  TSpeedButton* b_Local{};
  TSpeedButton* b_empresa{};
  TSpeedButton* B_Especie{};
  TSpeedButton* b_representante{};
  TSpeedButton* b_empenho{};
  TSpeedButton* b_Especie_Cobranca{};
  TSpeedButton* b_banco{};
  TSpeedButton* b_indice{};
  TLabel* Lb_Empresa{};  // the company's name
  TLabel* Lb_Banco{};    // the bank's name

  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender) override;
  void DBEdit_EspecieExit(TObject* Sender);
  void DBEdit_EmpenhoExit(TObject* Sender);
  void DBEdit_VencimentoOriginalExit(TObject* Sender);
  void DBEdit_LocalExit(TObject* Sender);
  void DBEdit_EmpresaExit(TObject* Sender);
  void DBEdit_AgenteExit(TObject* Sender);
  void DBEdit_EspecieCobrancaExit(TObject* Sender);
  void DBEdit_BancoExit(TObject* Sender);
  // With currency 1 masked as ",0.000", leaving the field makes an amount of 1000 read
  // "1.000,000".
  void DBEdit_MoedaExit(TObject* Sender);

 private:
  void Pesquisa(TDBEdit* Campo, const char* Sql, int Coluna, bool Palavra,
                std::vector<std::pair<std::string, Variant>> Params = {});
};

// One global pointer, so it can name only one such dialog at a time.
extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;

}  // namespace vorta
