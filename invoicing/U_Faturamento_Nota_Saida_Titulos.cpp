// The titles tab of the note detail: the note's receivable titles, made by
// the database from a payment condition or entered one by one in the
// receivables detail.
#include <string>

#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The block commits its own work at once, whatever transaction is open.
const char* const kGeraTituloNotaSaida = R"sql(
Begin
  VORTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida, :agente, :especie, :condicao);
  Commit;
End;
)sql";

// The title species and commitment a collection species gives a title.
const char* const kEspecieDoTituloNotaSaida = R"sql(
SELECT /*PRG# 4406*/ ET.CODIGO_ESPECIE, EC.CODIGO_EMPENHO
  FROM VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.ESPECIE_TITULO ET
 WHERE EC.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND ET.SEQUENCIAL_ESPECIE_TITULO (+) = EC.SEQUENCIAL_ESPECIE_TITULO
)sql";

// The note's titles, each with its own agent: a wholesaler's order often
// carries none, while the titles made for its notes do. The titles are read
// from {TITULOS}, and {CONTADOR} numbers the next title after them.
const char* const kTitulosNotaSaida = R"sql(
SELECT /*PRG# 4406*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.PARCELA,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, T.VALOR_RECEBIDO, T.CODIGO_EMPRESA,
       T.ID_ESPECIE_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE, IX.MASCARA, T.CODIGO_EMPENHO,
       T.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       {CONTADOR} CONTADOR
  FROM {TITULOS} T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,
       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.INDICE IX, VORTA_FIN.REPRESENTANTE RP
 WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, :sequencial_nota_saida) = :sequencial_nota_saida
   AND NVL(R.SEQUENCIAL_PEDIDO, NVL(:sequencial_pedido, 0)) = NVL(:sequencial_pedido, 0)
   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND IX.CODIGO_INDICE (+) = T.CODIGO_INDICE
   AND RP.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE
 ORDER BY T.NUMERO_TITULO
)sql";

// The titles of the table, numbered on after the note's relationships.
const char* const kTitulosDaTabela = "VORTA_FIN.TITULO_RECEBER";
const char* const kContadorDaTabela =
    R"sql((SELECT COUNT(*) + 1 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R2 WHERE R2.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida))sql";

// A meat-packing company reads them through the receivables view, numbered
// on after the titles found.
const char* const kTitulosFrigorifico = "VORTA_FIN.V_TITULO_RECEBER";
const char* const kContadorFrigorifico = "COUNT(*) OVER () + 1";

}  // namespace

void TF_Faturamento_Nota_Saida::AbreTitulos() {
  TQuery* nota = Nota();
  Q_Titulos->Close();
  const bool frigorifico = Frigorifico();
  Q_Titulos->SQL.SetText(StringReplace(
      StringReplace(kTitulosNotaSaida, "{TITULOS}",
                    frigorifico ? kTitulosFrigorifico : kTitulosDaTabela, true, false),
      "{CONTADOR}", frigorifico ? kContadorFrigorifico : kContadorDaTabela, true, false));
  Q_Titulos->ParamByName("sequencial_nota_saida")
      .SetValue(nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Titulos->ParamByName("sequencial_pedido")
      .SetValue(nota->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Titulos->Open();
  const bool semTitulos = Q_Titulos->IsEmpty();
  Q_Titulos->FieldByName("VALOR_RECEBIDO")->DisplayFormat = "0.00";
  if (!semTitulos) {
    const std::string mascara = Q_Titulos->FieldByName("MASCARA")->AsString();
    if (!mascara.empty()) Q_Titulos->FieldByName("VALOR")->DisplayFormat = mascara;
    Edit1->SetText(Q_Titulos->FieldByName("ID_ESPECIE_COBRANCA")->AsString());
    Label_Especie->Caption = Q_Titulos->FieldByName("DESCRICAO_ESPECIE")->AsString();
    Edit2->SetText(Q_Titulos->FieldByName("CODIGO_REPRESENTANTE")->AsString());
    Label_Agente->Caption = Q_Titulos->FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->AsString();
  } else {
    if (Edit1->Text().empty()) Edit1->SetText("0");
    if (Edit2->Text().empty()) Edit2->SetText("0");
  }
  for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit2, Edit3, B_PesquisaEspecie,
                                                      B_PesquisaAgente, B_PesquisaCondicao})
    c->SetEnabled(semTitulos);
  b_GerarTitulo->SetEnabled(semTitulos);
}

void TF_Faturamento_Nota_Saida::ConfereAgenteEspecie() {
  if (ValorOuZero(Variant(StrToFloatDef(Edit2->Text(), 0))) == 0) {
    Recusa("Agente de Vendas deve ser informado!", mtWarning, Edit2);
  }
  if (StrToFloatDef(Edit1->Text(), 0) == 0) {
    Recusa("Espécie de cobrança deve ser informada!", mtWarning, Edit1);
  }
}

void TF_Faturamento_Nota_Saida::b_GerarTituloClick(TObject*) {
  ConfereAgenteEspecie();
  const std::string codigo = Edit3->Text();
  if (codigo == "0" || codigo.empty()) {
    Recusa("Condição de Pagamento deve ser informada!", mtWarning, Edit3);
  }
  const Variant condicao =
      BuscaValorCampo("VORTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                      "CODIGO_CONDICAO_PAGAMENTO", Variant(codigo));
  if (condicao.IsNull()) {
    Recusa("Condição de Pagamento não cadastrada!", mtWarning, Edit3);
  }
  // The title is drawn from the stored note: a header still being typed is
  // saved first, or the title would miss its total.
  SalvaNota();
  ExecutaSQL(kGeraTituloNotaSaida,
             {{"sequencial_nota_saida", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
              {"agente", Variant(StrToFloatDef(Edit2->Text(), 0))},
              {"especie", Variant(StrToFloatDef(Edit1->Text(), 0))},
              {"condicao", condicao}});
  AbreTitulos();
}

// The receivables list of this note's titles: each title posted there is
// related to the note and its order, and titles of origin "F" are entered
// only from here.
void TF_Faturamento_Nota_Saida::PreparaListaTitulos(TListaTituloReceber& lista) {
  TF_Titulo_Receber_Novo& l = lista.Lista();
  TQuery* nota = Nota();
  l.NotaFaturada = true;
  l.vNotaFaturada = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  l.vPedidoFaturado = nota->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  l.FaturamentoNotaSaida = true;
  TF_Titulo_Receber_Novo_Detalhe& d = lista.Detalhe();
  d.B_Novo->SetVisible(false);
  d.Novo1->Visible = false;
}

void TF_Faturamento_Nota_Saida::b_adicionartituloClick(TObject*) {
  if (Nota()->State() == dsInsert) SalvaNota();
  ConfereAgenteEspecie();
  TQuery* nota = Nota();
  TListaTituloReceber lista(this);
  PreparaListaTitulos(lista);
  TF_Titulo_Receber_Novo& l = lista.Lista();
  lista.Abre(nota->FieldByName("CODIGO_EMPRESA")->Value(), Variant(-1), "N", "N", "N");
  TQuery* t = l.Q_Titulo_Receber;
  t->Insert();
  const Variant especie = Variant(StrToFloatDef(Edit1->Text(), 0));
  t->FieldByName("CODIGO_CLIENTE")->SetValue(nota->FieldByName("CODIGO_CLIENTE")->Value());
  t->FieldByName("CODIGO_EMPRESA")->SetValue(nota->FieldByName("CODIGO_EMPRESA")->Value());
  t->FieldByName("DATA_EMISSAO")->SetValue(nota->FieldByName("DATA_EMISSAO")->Value());
  t->FieldByName("ORIGEM")->SetValue(Variant("F"));
  t->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(especie);
  t->FieldByName("CODIGO_REPRESENTANTE")->SetValue(Variant(StrToFloatDef(Edit2->Text(), 0)));
  t->FieldByName("SEQUENCIAL_NOTA_SAIDA")
      ->SetValue(nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  auto cobranca = AbreQuery(kEspecieDoTituloNotaSaida, {{"ID_ESPECIE_COBRANCA", especie}});
  if (!cobranca->IsEmpty()) {
    t->FieldByName("CODIGO_ESPECIE")->SetValue(cobranca->FieldByName("CODIGO_ESPECIE")->Value());
    t->FieldByName("CODIGO_EMPENHO")->SetValue(cobranca->FieldByName("CODIGO_EMPENHO")->Value());
  }
  const std::string ramo = RamoAtividadeEmpresa(
      static_cast<int>(ValorOuZero(nota->FieldByName("CODIGO_EMPRESA")->Value())));
  if (ramo == "FRIG" || ramo == "SOAP") {
    t->FieldByName("VALOR")->SetValue(nota->FieldByName("VALOR_TOTAL")->Value());
    const std::string contador = Q_Titulos->Active() && !Q_Titulos->IsEmpty()
                                     ? Q_Titulos->FieldByName("CONTADOR")->AsString()
                                     : std::string("1");
    t->FieldByName("NUMERO_TITULO")
        ->SetValue(Variant(nota->FieldByName("NOTA_SAIDA")->AsString() + "-" + contador));
  }
  TF_Titulo_Receber_Novo_Detalhe& d = lista.Detalhe();
  d.RuzaviDBRadioGroup1->SetEnabled(false);
  d.MainTable = t;
  d.ShowModal();
  if (t->Editing()) t->Cancel();
  AbreTitulos();
}

void TF_Faturamento_Nota_Saida::b_modificartituloClick(TObject*) {
  if (Q_Titulos->IsEmpty()) return;
  TListaTituloReceber lista(this);
  PreparaListaTitulos(lista);
  lista.Abre(Q_Titulos->FieldByName("CODIGO_EMPRESA")->Value(),
             Q_Titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value(), "S", "S", "S");
  TQuery* t = lista.Lista().Q_Titulo_Receber;
  if (t->IsEmpty()) return;
  t->Edit();
  TF_Titulo_Receber_Novo_Detalhe& d = lista.Detalhe();
  d.MainTable = t;
  d.ShowModal();
  if (t->Editing()) t->Cancel();
  AbreTitulos();
}

}  // namespace vorta
