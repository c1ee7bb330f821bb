#include "incoming/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;

namespace {

constexpr const char* kSqlEmpenho = R"sql(
SELECT E.DESCRICAO
  FROM VORTA_GER.EMPENHO E
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
)sql";

constexpr const char* kSqlObjetoCusto = R"sql(
SELECT O.DESCRICAO
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND O.ATIVO = 1
)sql";

// The trip expense the row was made from, looked up through the supplier's
// expenses.
constexpr const char* kSqlDespesaDaLinha = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_FIS.CTE_VIAGEM_DESPESA D
 WHERE D.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner,
                                                           TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_DetailGrid2(owner), item_(item) {
  Caption = "Detalhes da Distribuição Financeira";
  TDataSource* ds = item_->DS_Objeto_Custo_Empenho;
  TGroupBox* valor = Grupo(this, "gbValor", this, "Valor");
  lbDistribuido = Rotulo(this, "lbDistribuido", valor, "Distribuído R$ ");
  lbADistribuir = Rotulo(this, "lbADistribuir", valor, "A Distribuir R$ ");
  edtValor = CampoDB(this, "edtValor", valor, ds, "VALOR");
  edtValor->OnExit = [this](TObject*) { Atualiza_Valores(); };
  TGroupBox* destino = Grupo(this, "gbDestino", this, "Destino");
  Rotulo(this, "lbEmpenho", destino, "Conta Contábil");
  edtEmpenho = CampoDB(this, "edtEmpenho", destino, ds, "CODIGO_EMPENHO");
  edtEmpenho->OnExit = [this](TObject* s) { edtEmpenhoExit(s); };
  txtEmpenho = TextoDB(this, "txtEmpenho", destino, ds, "DESCRICAO_EMPENHO");
  Rotulo(this, "lbObjetoCusto", destino, "Objeto Custo");
  edtObjetoCusto = CampoDB(this, "edtObjetoCusto", destino, ds, "CODIGO_OBJETO_CUSTO");
  edtObjetoCusto->OnExit = [this](TObject* s) { edtObjetoCustoExit(s); };
  txtObjetoCusto = TextoDB(this, "txtObjetoCusto", destino, ds, "DESCRICAO_OBJETO_CUSTO");
  gbFrotas = Grupo(this, "gbFrotas", this, "Frotas");
  Rotulo(this, "lbQuantidadeCombustivel", gbFrotas, "Quantidade");
  edtQuantidadeCombustivel =
      CampoDB(this, "edtQuantidadeCombustivel", gbFrotas, ds, "QUANTIDADE_COMBUSTIVEL");
  Rotulo(this, "lbKmAtual", gbFrotas, "KM Atual");
  edtKmAtual = CampoDB(this, "edtKmAtual", gbFrotas, ds, "KM_ATUAL");
  for (TDBEdit* e : {edtQuantidadeCombustivel, edtKmAtual})
    e->OnExit = [this](TObject*) {
      if (edtValor->CanFocus()) Atualiza_Valores();
    };
  FirstTabField = edtValor;
}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() {
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo == this)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() {
  item_->AtualizaTotaisCusto();
  lbDistribuido->Caption = "Distribuído R$ " + FormatFloat(",0.00", item_->valor_distribuido);
  lbADistribuir->Caption = "A Distribuir R$ " + FormatFloat(",0.00", item_->a_distribuir);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(
    const Variant& codigo_empenho) {
  const TDadosContaEmpenho conta =
      DadosContaEmpenho(ValorOuZero(codigo_empenho),
                        ValorOuZero(item_->Nota()->FieldByName("CODIGO_EMPRESA")->Value()));
  possui_centro_custo = conta.PossuiCentroCusto;
  possui_objeto_custo = conta.PossuiObjetoCusto;
  codigo_conta_contabil = conta.CodigoContaContabil;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  auto objeto = [&](const Variant& codigo, const Variant& descricao) {
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(descricao);
  };
  if (possui_centro_custo == 1 && possui_objeto_custo == 1) {
    objeto(conta.CodigoObjetoCusto, Variant(conta.DescricaoObjetoCusto));
    edtObjetoCusto->SetEnabled(false);
    edtObjetoCusto->ReadOnly = true;
  } else if (possui_centro_custo != 0) {
    edtObjetoCusto->SetEnabled(true);
    edtObjetoCusto->ReadOnly = false;
  } else {
    objeto(Variant(), Variant());
    edtObjetoCusto->SetEnabled(false);
    edtObjetoCusto->ReadOnly = true;
  }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TObject* Sender) {
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  edtObjetoCusto->SetEnabled(true);
  edtObjetoCusto->ReadOnly = false;
  if (plano_contas_unificado == 1 && MainTable->State() == dsEdit)
    verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO")->Value());
  // Fuel bought for the fleet is booked with its litres and the odometer.
  const bool frotas =
      ValorOuZero(item_->Q_Categoria->FieldByName("INFORMAR_EQUIPAMENTO_ITEM")->Value()) == 1 &&
      item_->MaterialFamiliaCombustivel();
  gbFrotas->SetVisible(frotas);
  Height = frotas ? 352 : 276;
  TravaDespesaViagem();
  TField* valor = MainTable->FieldByName("VALOR");
  item_->ValorAntigo = valor->IsNull() ? 0 : ValorOuZero(valor->Value());
  Atualiza_Valores();
  TF_DetailGrid2::FormShow(Sender);
}

// The row goes into the item's transaction: saving the item commits it,
// dropping the item takes it back.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Grava() {
  ExecutaOnExit();
  item_->AbreTransacaoItem();
  if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) MainTable->Post();
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  Atualiza_Valores();
  if (item_->a_distribuir == 0 && item_->valor_distribuido > 0)
    Recusa("Não há mais Saldo a ser Distribuído!!!", mtWarning);
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtEmpenhoExit(TObject*) {
  TField* f = MainTable->FieldByName("CODIGO_EMPENHO");
  if (Trim(edtEmpenho->Text()).empty()) return;
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(f->Value());
    if (!EmpenhoDeContaFinanceira(
            ValorOuZero(f->Value()),
            ValorOuZero(item_->Nota()->FieldByName("CODIGO_EMPRESA")->Value())))
      Recusa(
          "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
          "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!",
          mtWarning, edtEmpenho);
  }
  auto q = AbreQuery(kSqlEmpenho, {{"CODIGO_EMPENHO", f->Value()}});
  if (q->IsEmpty())
    Recusa(
        "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
        "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
        mtWarning, edtEmpenho);
  MainTable->FieldByName("DESCRICAO_EMPENHO")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtObjetoCustoExit(TObject*) {
  if (Trim(edtObjetoCusto->Text()).empty()) return;
  auto q =
      AbreQuery(kSqlObjetoCusto,
                {{"CODIGO_OBJETO_CUSTO", MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Value()}});
  if (q->IsEmpty())
    Recusa("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!",
           mtWarning, edtObjetoCusto);
  MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

}  // namespace vorta

namespace vorta {

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TravaDespesaViagem() {
  const Variant& linha = MainTable->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value();
  // A row made from a trip expense keeps the expense's destination and amount.
  const bool travada =
      !linha.IsNull() &&
      ValorOuZero(
          AbreQuery(kSqlDespesaDaLinha, {{"CODIGO_FORNECEDOR",
                                          item_->Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()},
                                         {"ID_OBJETO_CUSTO_ITEM_ENTRADA", linha}})
              ->FieldByName("QUANTIDADE")
              ->Value()) > 0;
  for (TDBEdit* e : {edtEmpenho, edtObjetoCusto, edtValor, edtQuantidadeCombustivel, edtKmAtual}) {
    e->SetEnabled(!travada);
    e->Color = travada ? clMenu : clWindow;
    e->Font.Color = travada ? clNavy : clWindowText;
    e->Font.Bold = travada;
  }
}

}  // namespace vorta
