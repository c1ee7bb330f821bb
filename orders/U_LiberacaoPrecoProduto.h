#pragma once
// The release sheet ("Planilha de Liberação"): many products released at
// once for one client, representative, price table and condition over a
// period. The sheet lists the standard products with their table price and
// the products already released for the header and period; each row the
// clerk posts is written at once, checked against his ranges one by one as
// a single release is.
#include <string>
#include <utility>
#include <vector>

#include "frame/C_Form5.h"
#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
 public:
  explicit TF_LiberacaoPrecoProduto(TComponent* owner);
  ~TF_LiberacaoPrecoProduto() override;

  TDBLookupComboBox* dblEmpresa{};
  TEdit* NumEdit1{};  // representative's entity
  TEdit* NumEdit2{};  // client's entity
  TEdit* NumEdit3{};  // price table number
  TEdit* NumEdit4{};  // condition code
  TLabel* lblRepresentante{};
  TLabel* lblCliente{};
  TLabel* lblTabela{};
  TLabel* lblCondicao{};
  // The header's searches: "Pesquisa Clientes", "Pesquisa Representantes",
  // "Pesquisa Tabela de Preços", "Pesquisa Condições de Pagamento".
  TSpeedButton* b_cliente{};
  TSpeedButton* b_representante{};
  TSpeedButton* b_tabela{};
  TSpeedButton* b_condicao{};
  TCheckBox* CheckBox1{};  // "Rede"
  TcxDateEdit* DataInicial{};
  TcxDateEdit* DataFinal{};
  TSpeedButton* b_execute{};
  TSpeedButton* B_Adiciona{};
  TSpeedButton* B_Exclui{};
  TSpeedButton* b_produtos{};
  TPanel* pnlRodape{};  // the footnote of "Forçar Venda Liberada"
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* DTVProduto{};
  TQuery* QEmpresa{};
  TDataSource* DS_Empresa{};
  TMemTable* M_EmpresaEscolhida{};  // holds the box's choice
  TDataSource* DS_EmpresaEscolhida{};
  TQuery* Q_Produtos{};
  TDataSource* DS_Produtos{};
  TQuery* Q_Parametros{};

  // The sheet's keys; 0 is not chosen.
  double v_codigo_representante = 0;
  double v_codigo_cliente = 0;
  double v_sequencial_tabela_preco = 0;
  double v_sequencial_condicao_pagamento = 0;
  double v_variacao_unidade_vendida = 0;

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void b_clienteClick(TObject* Sender);
  void b_representanteClick(TObject* Sender);
  void b_tabelaClick(TObject* Sender);
  void b_condicaoClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  void b_executeClick(TObject* Sender);
  void B_AdicionaClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
  void b_produtosClick(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void NumEdit1Exit(TObject* Sender);
  void NumEdit2Exit(TObject* Sender);
  void NumEdit3Exit(TObject* Sender);
  void NumEdit4Exit(TObject* Sender);
  // A product code typed or chosen in the current row.
  void BuscaProdutoPlanilha(const std::string& Codigo);
  // The quantity typed in the minimum-weight column of the current row.
  void PesoMinimoValidate(const std::string& Texto);

  // The company of the box: the releases listed and written are its.
  double Empresa() const;

 private:
  void Q_ProdutosBeforeOpen(TDataSet& DataSet);
  void Q_ProdutosAfterOpen(TDataSet& DataSet);
  void Q_ProdutosAfterScroll(TDataSet& DataSet);
  void Q_ProdutosAfterInsert(TDataSet& DataSet);
  void Q_ProdutosBeforePost(TDataSet& DataSet);
  void PostaEmEdicao();
  // True once, when the focus leaves a field whose searched value its exit
  // has already looked up: looking it up again would reopen the sheet and
  // drop the row the clerk has just added.
  bool JaConsultado(TEdit* Campo);
  TEdit* v_campo_pesquisado = nullptr;
  // Set when the reload of a header field's exit found the row being typed
  // refused: the row stays, and the exit does not post it again.
  bool v_linha_recusada = false;
  std::string v_texto_pesquisado;
  // Focuses the field, offers its search and, on a choice, runs its exit.
  void PesquisaCabecalho(TEdit* Campo, const std::string& Sql, int Resultado, int Operador,
                         int CampoPadrao,
                         const std::vector<std::pair<std::string, Variant>>& Parametros);
  void PesquisaProduto();
  // The footnote of "Forçar Venda Liberada", while its column is focused.
  void AtualizaRodape();
  // The company, representative, client, table and condition of a header.
  struct TChave {
    double Empresa = 0, Representante = 0, Cliente = 0, Tabela = 0, Condicao = 0;
    bool operator==(const TChave&) const = default;
    // No release is written for a company, client, representative or table 0.
    bool Escolhida() const {
      return Empresa != 0 && Representante != 0 && Cliente != 0 && Tabela != 0;
    }
  };
  bool CabecalhoEscolhido() const;
  // After a header field's exit: the grid and "Incluir" follow the header.
  void SegueCabecalho();
  // Runs a header field's exit, then lets the list follow the header.
  void ConsultaCabecalho(void (TF_LiberacaoPrecoProduto::*Saida)(TObject*), TObject* Sender);
  // The company box: its tables are not the other company's.
  void dblEmpresaCloseUp(TObject* Sender);
  // Closes the list and opens it for the header and period; while it cannot
  // be opened there are no rows to type or delete.
  void ReabreProdutos();
  // The period typed: both dates read, the first not after the second.
  std::pair<TDateTime, TDateTime> Periodo() const;
  bool PermiteAcordoQtdeNegociada();
  void AjustaPesoMinimo();
  // The header the list was last opened for. The rows typed into the list
  // are its rows: they are priced, written and deleted under it, also when
  // the clerk has meanwhile typed another header and the list has yet to
  // follow.
  TChave chaveAberta_;
  TChave Chave() const;
};

}  // namespace vorta
