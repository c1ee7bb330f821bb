/*
 * Takes an outgoing invoice, copies its order's items into an in-memory list where the clerk cuts
 * them down to what came back, and opens the wizard with the totals. EditNotaExit resets and loads
 * the state, the list's events keep boxes and weight in step, and b_assistenteClick calls
 * CalculaTotais just before the wizard opens. The wizard runs modally while this window holds the
 * note, customer, totals and list. The code here only reads from the database; edits touch nothing
 * but the list. A SequencialNotaSaida of 0 means that no note is loaded.
 */
#include "standalone/returns/U_DevolucaoMercadoria.h"

#include <cmath>
#include <utility>
#include <vector>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Keys.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

TF_DevolucaoMercadoria* F_DevolucaoMercadoria = nullptr;

namespace {

// Lists just the companies for which the database's permission function answers 1 for the session.
const char* const kSqlEmpresas = R"sql(
SELECT /*PRG #5123*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY E.CODIGO_EMPRESA
)sql";

// The invoiced notes of the company that can be returned.
const char* const kSqlPesquisaNotas = R"sql(
SELECT /*PRG #5123*/ NS.SEQUENCIAL_NOTA_SAIDA "Chave", NS.NOTA_SAIDA "Nota", NS.SERIE "Série",
       NS.DATA_EMISSAO "Emissão", C.RAZAO_SOCIAL "Cliente", NS.VALOR_TOTAL "Valor"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND NS.SEQUENCIAL_PEDIDO IS NOT NULL
   AND NS.SITUACAO = 'I'
   AND NS.CODIGO_EMPRESA = @EMPRESA@
 ORDER BY NS.DATA_EMISSAO DESC
)sql";

// The joins are inner, so a note without an order or without a customer isn't found at all. The
// company is part of the key, so a note of another company isn't found either. The NVLs let the
// totals be read as plain numbers.
const char* const kSqlNota = R"sql(
SELECT /*PRG #5123*/ NS.SEQUENCIAL_PEDIDO, NS.CODIGO_CLIENTE, NS.VALOR_TOTAL, C.RAZAO_SOCIAL,
       NVL(NS.VALOR_ICMS_ST, 0) VALOR_ICMS_ST, NVL(NS.TOTAL_PRODUTOS, 0) TOTAL_PRODUTOS,
       NVL(P.DISTRIBUICAO_REDE, 0) DISTRIBUICAO_REDE
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_VEN.PEDIDO P
 WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The returned order's items, as the work list starts: everything returned.
// QUANTIDADE is the weight, which the price is per; QUANTIDADE_CAIXAS the
// boxes or units shipped. A unit item weighs its net weight each, so its
// weight is reckoned from the same units its boxes are.
const char* const kSqlItensPedido = R"sql(
SELECT /*PRG #5123*/ I.SEQUENCIAL_PRODUTO, PR.DESCRICAO, I.TIPO_UNIDADE_MEDIDA,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
            THEN NVL(I.QUANTIDADE_FATURAR, I.QUANTIDADE) * NVL(PR.PESO_LIQUIDO, 0)
            ELSE I.QUANTIDADE END QUANTIDADE,
       NVL(I.QUANTIDADE_FATURAR, I.QUANTIDADE) QUANTIDADE_CAIXAS,
       NVL(PR.PESO_LIQUIDO, 0) PESO_LIQUIDO,
       NVL(I.DESCONTO, 0) DESCONTO, I.VALOR_UNITARIO, I.UNIDADE_MEDIDA_FATURAMENTO,
       I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

// Titles linked to the order that have no settlement date yet.
const char* const kSqlTitulosAbertos = R"sql(
SELECT /*PRG #5123*/ T.*
  FROM VORTA_FIN.V_TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
 WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND T.DATA_BAIXA IS NULL
)sql";

const char* const kSqlParametrosFin = R"sql(
SELECT /*PRG #5123*/ P.CODIGO_INSTRUCAO_PARCIAL, P.CODIGO_INSTRUCAO_INTEGRAL,
       P.CODIGO_BONIFICACAO, P.CLASSIFICACAO_SEM_ENVIO, P.DEVOLUCAO_OUTRA_VENDA_S_ENVIO
  FROM VORTA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

// Builds queries, list, events and controls in code. The list must have its fields before its data
// source and grid are attached.
TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Devolução de Produtos";
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresas);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_TitulosAbertos = QueryDaTela(this, "Q_TitulosAbertos", kSqlTitulosAbertos);
  Q_ParametrosFin = QueryDaTela(this, "Q_ParametrosFin", kSqlParametrosFin);
  notaDevolvida_ = QueryDaTela(this, "Q_NotaDevolvida", kSqlNota);
  itensDoPedido_ = QueryDaTela(this, "Q_ItensPedido", kSqlItensPedido);
  Itens = make<TMemTable>(this, "Itens");
  // The names must match the columns of kSqlItensPedido, because EditNotaExit copies by name and
  // passes over a field it can't pair. Upper and lower case don't matter, as with valor_unitario.
  for (const char* c : {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "QUANTIDADE_CAIXAS", "DESCONTO",
                        "valor_unitario", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO",
                        "VALOR_UNITARIO_TABELA", "PESO_LIQUIDO"})
    Itens->FieldDefs.Add(c, ftFloat);
  Itens->FieldDefs.Add("DESCRICAO", ftString, 120);
  Itens->FieldDefs.Add("TIPO_UNIDADE_MEDIDA", ftString, 1);
  Itens->FieldDefs.Add("UNIDADE_MEDIDA_FATURAMENTO", ftString, 6);
  // Creates the empty table from the definitions above, so further fields have to be added before
  // this line.
  Itens->CreateDataSet();
  DS_Itens = FonteDe(this, "DS_Itens", Itens);
  // A unit item's returned weight is its boxes' net weight: the money
  // returned goes by the weight and the goods re-invoiced by the boxes, so
  // the two may not part.
  DS_Itens->OnDataChange = [this](TDataSource&, TField* campo) {
    if (campo && campo->FieldName() == "QUANTIDADE_CAIXAS" && Itens->Editing() &&
        VendidoPorUnidade())
      Itens->FieldByName("QUANTIDADE")->SetValue(Variant(PesoDasCaixas()));
  };
  // The handler above fills in the weight when the boxes change, but the weight can still be typed
  // over afterwards. This check catches that when the row is posted.
  Itens->BeforePost = [this](TDataSet&) { ItensBeforePost(); };

  TPanel* p = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "lbEmpresa", p, "Empresa");
  combo_empresas = make<TDBLookupComboBox>(this, "combo_empresas", p);
  combo_empresas->ListSource = DS_Empresa;
  combo_empresas->KeyField = "CODIGO_EMPRESA";
  combo_empresas->ListField = "RAZAO_SOCIAL";
  Rotulo(this, "lbNota", p, "Nota Fiscal");
  EditNota = make<TEdit>(this, "EditNota", p);
  EditNota->OnExit = [this](TObject* s) { EditNotaExit(s); };
  b_nota = Botao(this, "b_nota", p, "");
  b_nota->OnClick = [this](TObject* s) { b_notaClick(s); };
  EditNota->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) b_nota->Click();
  };
  lbCliente = Rotulo(this, "lbCliente", p, "-");
  rdgTipoDevolucao = make<TRadioGroup>(this, "rdgTipoDevolucao", p);
  rdgTipoDevolucao->Caption = "Tipo";
  // The position is the meaning: other code compares the index, 1 being "Refaturamento", so new
  // types belong at the end.
  rdgTipoDevolucao->Items.SetItems({"Devolução", "Refaturamento", "Instruções", "Bonificação",
                                    "Retorno de Bonificação", "Devolução Rejeitada",
                                    "Classificação", "Devolução com Título a Pagar",
                                    "Devolução com Abatimento Outra Venda"});
  rdgTipoDevolucao->SetItemIndex(0);
  rdgParcialIntegral = make<TRadioGroup>(this, "rdgParcialIntegral", p);
  rdgParcialIntegral->Items.SetItems({"Parcial", "Integral"});
  rdgParcialIntegral->SetItemIndex(0);
  ckbQuebraPeso = make<TCheckBox>(this, "ckbQuebraPeso", p);
  ckbQuebraPeso->Caption = "Quebra de Peso";
  rdgComposicao = make<TRadioGroup>(this, "rdgComposicao", p);
  rdgComposicao->Caption = "Composição";
  // CalculaTotais turns index 1 into "O" and the other into "P", so this order matters too.
  rdgComposicao->Items.SetItems({"Produtos", "Sobrepreço"});
  rdgComposicao->SetItemIndex(0);
  Rotulo(this, "lbPlaca", p, "Placa");
  EditPlaca = make<TEdit>(this, "EditPlaca", p);
  Rotulo(this, "lbLacre", p, "Lacre");
  EditLacre = make<TEdit>(this, "EditLacre", p);
  Rotulo(this, "lbTransportadora", p, "Transportadora");
  EditTransportadora = make<TEdit>(this, "EditTransportadora", p);

  DBGridItens = make<TDBGrid>(this, "DBGridItens", this);
  DBGridItens->Align = alClient;
  DBGridItens->SetDataSource(DS_Itens);
  // These are the fields shown. The net weight, billing and table price fields stay in the list
  // for the calculations and for the new order.
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"SEQUENCIAL_PRODUTO", "Produto"},
                                                        {"DESCRICAO", "Descrição"},
                                                        {"QUANTIDADE_CAIXAS", "Caixas"},
                                                        {"QUANTIDADE", "Quantidade"},
                                                        {"DESCONTO", "Desconto"},
                                                        {"valor_unitario", "Unitário"}}) {
    TColumn* c = DBGridItens->AddColumn(campo);
    c->Title.Caption = titulo;
  }
  b_exclui_item =
      BotaoToolBar(this, ToolBar1, "b_exclui_item", "E&xclui Item", "Tira o item da devolução");
  b_exclui_item->OnClick = [this](TObject* s) { b_exclui_itemClick(s); };
  b_assistente = BotaoToolBar(this, ToolBar1, "b_assistente", "&Devolver", "Abre o assistente");
  b_assistente->OnClick = [this](TObject* s) { b_assistenteClick(s); };
}

TF_DevolucaoMercadoria::~TF_DevolucaoMercadoria() {
  if (F_DevolucaoMercadoria == this) F_DevolucaoMercadoria = nullptr;
}

// No company chosen reads as 0, which the queries then use as the company code.
double TF_DevolucaoMercadoria::Empresa() const { return ValorOuZero(combo_empresas->KeyValue()); }

// The companies are read again each time the window is shown, and before the current one is
// selected, so that the combo has a row to match.
void TF_DevolucaoMercadoria::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(EmpresaAtual());
}

// The search takes plain SQL text, so the company is written into it in place of the marker,
// formatted by NumeroSQL as a number. A null answer leaves the present note alone.
void TF_DevolucaoMercadoria::b_notaClick(TObject*) {
  const Variant nota = PesquisaGlobal2(
      StringReplace(kSqlPesquisaNotas, "@EMPRESA@", NumeroSQL(Empresa()), true, false), 1,
      pgWordSearch, 3, 5);
  if (nota.IsNull()) return;
  EditNota->SetText(nota.AsString());
  EditNotaExit(EditNota);
}

// Loads the note whose key was typed. Text that isn't a number counts as 0, which clears the
// window.
void TF_DevolucaoMercadoria::EditNotaExit(TObject*) {
  const double nota = StrToFloatDef(Trim(EditNota->Text()), 0);
  // Leaving the field with the note unchanged must not reload it, since that would throw away
  // quantities already edited and rows removed.
  if (nota == SequencialNotaSaida) return;
  // Everything is cleared before the lookup, so a note that isn't found leaves no items or
  // customer of the previous one. The key also stays 0, so typing the same number again does
  // search again.
  Itens->EmptyTable();
  SequencialNotaSaida = SequencialPedido = ClienteTitulo = ClienteBaixa = ValorDevolucao = 0;
  icmsStNota_ = produtosNota_ = 0;
  PedidoDistribuido = 0;
  lbCliente->Caption = "-";
  if (nota == 0) return;
  TQuery* n = notaDevolvida_;
  n->Close();
  n->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Variant(nota));
  n->ParamByName("CODIGO_EMPRESA").SetValue(Variant(Empresa()));
  n->Open();
  if (n->IsEmpty()) Recusa("Nota Fiscal não encontrada para a empresa!", mtError, EditNota);
  // Set once the note is known to exist, because the wizard button takes a value other than 0 as a
  // loaded note.
  SequencialNotaSaida = nota;
  SequencialPedido = n->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  // Both customers start out as the note's own.
  ClienteTitulo = ClienteBaixa = n->FieldByName("CODIGO_CLIENTE")->AsFloat();
  PedidoDistribuido = n->FieldByName("DISTRIBUICAO_REDE")->AsFloat();
  // Kept for CalculaTotais, which shares the note's tax out by the value of the returned products.
  icmsStNota_ = n->FieldByName("VALOR_ICMS_ST")->AsFloat();
  produtosNota_ = n->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  lbCliente->Caption = n->FieldByName("RAZAO_SOCIAL")->AsString();
  TQuery* itens = itensDoPedido_;
  itens->Close();
  itens->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(SequencialPedido));
  itens->Open();
  // Each item's fields by name once, and the grid shown once filled.
  std::vector<std::pair<TField*, TField*>> campos;
  // Pairs by name the fields present on both sides, so extra columns in the query do no harm.
  for (int i = 0; i < Itens->FieldCount(); ++i)
    if (TField* de = itens->FindField(Itens->Fields(i)->FieldName()))
      campos.emplace_back(Itens->Fields(i), de);
  Itens->DisableControls();
  // Runs on leaving by exception too; otherwise a failed Post would leave the grid frozen.
  ScopeExit mostra([this] { Itens->EnableControls(); });
  for (itens->First(); !itens->Eof(); itens->Next()) {
    Itens->Append();
    for (const auto& [para, de] : campos) para->SetValue(de->Value());
    // Each Post passes through ItensBeforePost. Unit items meet its check because the query
    // already reckons their weight as boxes times net weight.
    Itens->Post();
  }
  Itens->First();
}

// Sums the list into the total fields. Money is rounded line by line, so the total equals the sum
// of the line amounts a person would add up.
void TF_DevolucaoMercadoria::CalculaTotais() {
  COMPOSICAO = rdgComposicao->ItemIndex() == 1 ? "O" : "P";
  // Halves go away from zero: 2.125 becomes 2.13.
  auto cents = [](double v) { return static_cast<double>(std::llround(v * 100)) / 100; };
  double mercadoria = 0, sobrepreco = 0;
  if (Itens->Active() && !Itens->IsEmpty()) {
    // The loop moves the cursor of the list that the grid shows, so the place is remembered and
    // the grid held still; both are restored on any way out.
    const TBookmark marca = Itens->GetBookmark();
    Itens->DisableControls();
    ScopeExit volta([&] {
      Itens->GotoBookmark(marca);
      Itens->EnableControls();
    });
    for (Itens->First(); !Itens->Eof(); Itens->Next()) {
      auto v = [this](const char* c) { return ValorOuZero(Itens->FieldByName(c)->Value()); };
      const double q = v("QUANTIDADE"), unitario = v("valor_unitario");
      // The discount is a percentage: 25 kg at 10.00 with 10 percent off is 225.00.
      mercadoria += cents(q * unitario * (1 - v("DESCONTO") / 100));
      // Counts the part of the price above the table price, before discount: 25 kg sold at 10.00
      // against a table price of 9.00 give 25.00. Without the null test a missing table price
      // would read as 0 and the full price would count as surcharge.
      if (!Itens->FieldByName("VALOR_UNITARIO_TABELA")->IsNull() &&
          unitario > v("VALOR_UNITARIO_TABELA"))
        sobrepreco += cents(q * (unitario - v("VALOR_UNITARIO_TABELA")));
    }
  }
  TOTAL_DESCONTO_2 = cents(mercadoria);
  // The note's ICMS ST falls on the returned goods in their share of its products.
  TOTAL_VALOR_ICMS_ST = produtosNota_ > 0 ? cents(icmsStNota_ * mercadoria / produtosNota_) : 0;
  // If the note has 1000.00 of products and 120.00 of ICMS ST, returned goods of 225.00 carry
  // 27.00 of the tax, and the total is 252.00. A note with no product value gets no tax share,
  // which also avoids a division by zero.
  TOTAL_DESCONTO = TOTAL_GERAL = cents(TOTAL_DESCONTO_2 + TOTAL_VALOR_ICMS_ST);
  DESCONTO_SOBREPRECO = cents(sobrepreco);
}

// Looks at the list's current row. Any code but "U", a blank one included, counts as sold by
// weight.
bool TF_DevolucaoMercadoria::VendidoPorUnidade() const {
  return Trim(Itens->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString()) == "U";
}

// For the current row: 10 boxes of 2.5 kg give 25. A missing count or net weight reads as 0 and
// makes the weight 0.
double TF_DevolucaoMercadoria::PesoDasCaixas() const {
  return ValorOuZero(Itens->FieldByName("QUANTIDADE_CAIXAS")->Value()) *
         ValorOuZero(Itens->FieldByName("PESO_LIQUIDO")->Value());
}

void TF_DevolucaoMercadoria::ItensBeforePost() {
  if (!VendidoPorUnidade()) return;
  const double peso = PesoDasCaixas();
  // Weights compared in grams: a net weight of three decimals times the
  // boxes is what the clerk reads and types back.
  if (std::llround(ValorOuZero(Itens->FieldByName("QUANTIDADE")->Value()) * 1000) !=
      std::llround(peso * 1000))
    Recusa("Produto vendido por unidade: a quantidade devolvida é o peso líquido das caixas, " +
               FormatFloat("#,##0.###", peso) + " kg!",
           mtWarning, DBGridItens);
}

// Takes the item out of the work list, so it no longer counts in the totals; the original order
// isn't touched.
void TF_DevolucaoMercadoria::b_exclui_itemClick(TObject*) {
  if (Itens->Active() && !Itens->IsEmpty()) Itens->Delete();
}

// Prepares what the wizard needs in order: the company's financial parameters, the totals of the
// list as it stands now, and the amount to return.
void TF_DevolucaoMercadoria::b_assistenteClick(TObject*) {
  if (SequencialNotaSaida == 0) Recusa("Informe a Nota Fiscal devolvida!", mtWarning, EditNota);
  Q_ParametrosFin->Close();
  Q_ParametrosFin->ParamByName("CODIGO_EMPRESA").SetValue(Variant(Empresa()));
  Q_ParametrosFin->Open();
  CalculaTotais();
  // What the customer is owed is the goods returned, not the whole note: a
  // partial return pays only its own share.
  ValorDevolucao = TOTAL_GERAL;
  // Reset at each opening, so a result from an earlier run isn't taken for this one.
  Concluido = false;
  auto* w = make<TF_DevolucaoMercadoriaAssistente>(this, "F_DevolucaoMercadoriaAssistente");
  F_DevolucaoMercadoriaAssistente = w;
  // Frees the wizard and clears the global pointer even when ShowModal throws, so the pointer
  // doesn't outlive the window.
  ScopeExit libera([&] {
    w->Free();
    F_DevolucaoMercadoriaAssistente = nullptr;
  });
  // Blocks until the wizard closes; the cleanup above runs after that.
  w->ShowModal();
}

}  // namespace vorta
