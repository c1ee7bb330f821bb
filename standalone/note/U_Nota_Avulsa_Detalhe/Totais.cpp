// The note as a whole: its totals from the items, closing it for emission
// after the database has validated it, reopening it, and cancelling in the
// database a note whose NF-e was transmitted outside the system.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "standalone/note/CalculoNotaAvulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"

namespace vorta {

using namespace detalhe_avulsa;

namespace {

const char* const kSqlDescontosNota = R"sql(
SELECT /*PRG #4486*/ NVL(SUM(VALOR), 0) VALOR FROM VORTA_MAT.NOTA_SAIDA_DESCONTO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// A complementary note of a category that enters its items by total adds
// them up by their totals, whether or not an item was opened this session.
const char* const kSqlPorValorTotal = R"sql(
SELECT /*PRG #4486*/ NVL(C.LANCAR_ITEM_VALOR_TOTAL, 0) LANCAR_ITEM_VALOR_TOTAL,
       NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

const char* const kSqlRateioDesconto = R"sql(
BEGIN /*PRG #4486*/
  VORTA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO(:SEQUENCIAL_NOTA);
END;
)sql";

const char* const kSqlRateioFrete = R"sql(
BEGIN /*PRG #4486*/
  VORTA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE(:SEQUENCIAL_NOTA);
END;
)sql";

const char* const kSqlValidarNota = R"sql(
BEGIN /*PRG #4486*/
  VORTA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(:SEQUENCIAL_NOTA);
END;
)sql";

const char* const kSqlContaDivergencias = R"sql(
SELECT /*PRG #4486*/ COUNT(1) QTDE FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlAutorizaNFe = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET SITUACAO = 'A'
 WHERE SEQUENCIAL_NOTA = :SEQUENCIAL_NOTA_SAIDA
   AND SERIE = :SERIE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
   AND TIPO_DOCUMENTO = 1
)sql";

const char* const kSqlIdNotaFiscal = R"sql(
SELECT /*PRG #4486*/ ID_NOTA_FISCAL FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlCancelarNFe = R"sql(
BEGIN /*PRG #4486*/
  VORTA.PKG_VORTA.SET_USUARIO(USER);
  VORTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID_NOTA_FISCAL, 0, :JUSTIFICATIVA, :DATA_CANCELAMENTO,
                                         :MOTIVO_CANCELAMENTO, :ID_RECEPCAO_FISICA,
                                         :SEQUENCIA_PEDIDO_DESTINO);
END;
)sql";

// The columns the items add up to: a value left null keeps the stored one
// (the IPI and the discount are written only when the items give them).
const char* const kSqlGravaTotais = R"sql(
UPDATE /*PRG #4486*/ VORTA_MAT.NOTA_SAIDA
   SET TOTAL_PRODUTOS = :TOTAL_PRODUTOS,
       VALOR_IPI = NVL(:VALOR_IPI, VALOR_IPI),
       VALOR_TOTAL = :VALOR_TOTAL,
       DESCONTO_VALOR = NVL(:DESCONTO_VALOR, DESCONTO_VALOR),
       PESO_BRUTO = :PESO_BRUTO,
       PESO_LIQUIDO = :PESO_LIQUIDO,
       QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES,
       VALOR_ICMS_ST = :VALOR_ICMS_ST
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlTotaisGravados = R"sql(
SELECT /*PRG #4486*/ TOTAL_PRODUTOS, VALOR_IPI, VALOR_TOTAL, DESCONTO_VALOR, PESO_BRUTO,
       PESO_LIQUIDO, QUANTIDADE_VOLUMES, VALOR_ICMS_ST
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kColunasTotais[] = {"TOTAL_PRODUTOS",     "VALOR_IPI",    "VALOR_TOTAL",
                                      "DESCONTO_VALOR",     "PESO_BRUTO",   "PESO_LIQUIDO",
                                      "QUANTIDADE_VOLUMES", "VALOR_ICMS_ST"};

}  // namespace

TTotaisNotaAvulsa TF_Nota_Avulsa_Detalhe::Calcula_Valores(TDataSet* Itens) {
  TQuery* n = Nota();
  const Variant seq = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  TNotaTotais nota;
  nota.TOTAL_PRODUTOS = Numero(n, "TOTAL_PRODUTOS");
  nota.VALOR_IPI = Numero(n, "VALOR_IPI");
  nota.DESCONTO_VALOR = Numero(n, "DESCONTO_VALOR");
  nota.DESPESAS_ACESSORIAS = Numero(n, "DESPESAS_ACESSORIAS");
  nota.DescontosNota = ValorOuZero(AbreQuery(kSqlDescontosNota, {{"SEQUENCIAL_NOTA_SAIDA", seq}})
                                       ->FieldByName("VALOR")
                                       ->Value());
  nota.IncideIss = Lista()->Incide_ISS == 1;
  {
    auto c = AbreQuery(
        kSqlPorValorTotal,
        {{"SEQUENCIAL_CATEGORIA_PEDIDO", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
    nota.PorValorTotal = !c->IsEmpty() && Numero(c.get(), "LANCAR_ITEM_VALOR_TOTAL") == 1 &&
                         Numero(c.get(), "NOTA_COMPLEMENTO") == 1;
  }
  std::vector<TItemTotaisNotaAvulsa> itens;
  TDataSet* q = Itens ? Itens : Q_Item_Servico;
  if (q->Active()) {
    q->First();
    while (!q->Eof()) {
      TItemTotaisNotaAvulsa i;
      i.CODIGO_UNIDADE_MEDIDA = Texto(q, "CODIGO_UNIDADE_MEDIDA");
      i.QUANTIDADE = Numero(q, "QUANTIDADE");
      i.PESO = Numero(q, "PESO");
      i.VALOR_UNITARIO = Numero(q, "VALOR_UNITARIO");
      i.VALOR_TOTAL = Numero(q, "VALOR_TOTAL");
      i.DESCONTO_VALOR = Numero(q, "DESCONTO_VALOR");
      i.DESCONTO_PERCENTUAL = Numero(q, "DESCONTO_PERCENTUAL");
      i.INSS = Numero(q, "INSS");
      i.IRRF = Numero(q, "IRRF");
      i.ISS = Numero(q, "ISS");
      i.IPI = Numero(q, "IPI");
      i.IPI_VALOR = Numero(q, "IPI_VALOR");
      i.VALOR_ICMS_ST = Numero(q, "VALOR_ICMS_ST");
      itens.push_back(i);
      q->Next();
    }
  }
  const TTotaisNotaAvulsa t = vorta::Calcula_Valores(itens, nota);
  if (!EmEdicao()) n->Edit();
  auto grava = [n](const char* campo, double valor) {
    n->FieldByName(campo)->SetValue(Variant(valor));
  };
  grava("TOTAL_PRODUTOS", t.TOTAL_PRODUTOS);
  if (t.AlteraIpi) grava("VALOR_IPI", t.VALOR_IPI);
  grava("VALOR_TOTAL", t.VALOR_TOTAL);
  if (t.AlteraDesconto) grava("DESCONTO_VALOR", t.DESCONTO_VALOR);
  grava("PESO_BRUTO", t.PESO_BRUTO);
  grava("PESO_LIQUIDO", t.PESO_LIQUIDO);
  grava("QUANTIDADE_VOLUMES", t.QUANTIDADE_VOLUMES);
  grava("VALOR_ICMS_ST", t.VALOR_ICMS_ST);
  return t;
}

// The totals belong to the items: the item's save stores them with the
// item, so that a clerk who leaves the header without saving it keeps a
// note that adds up to its items. A new total sets the note's titles aside
// as the header's save would, inside the same transaction: a settled title
// refuses the item as it would refuse the header.
void TF_Nota_Avulsa_Detalhe::GravaTotaisDosItens(const TTotaisNotaAvulsa& t) {
  TQuery* n = Nota();
  auto valor = [n](const char* campo) { return n->FieldByName(campo)->Value(); };
  NaTransacao(*n->Database(), [&] {
    Lista()->TitulosAoAlterarTotal(*n);
    ExecutaSQL(kSqlGravaTotais,
               {{"TOTAL_PRODUTOS", valor("TOTAL_PRODUTOS")},
                {"VALOR_IPI", t.AlteraIpi ? valor("VALOR_IPI") : Variant()},
                {"VALOR_TOTAL", valor("VALOR_TOTAL")},
                {"DESCONTO_VALOR", t.AlteraDesconto ? valor("DESCONTO_VALOR") : Variant()},
                {"PESO_BRUTO", valor("PESO_BRUTO")},
                {"PESO_LIQUIDO", valor("PESO_LIQUIDO")},
                {"QUANTIDADE_VOLUMES", valor("QUANTIDADE_VOLUMES")},
                {"VALOR_ICMS_ST", valor("VALOR_ICMS_ST")},
                {"SEQUENCIAL_NOTA_SAIDA", valor("SEQUENCIAL_NOTA_SAIDA")}});
  });
}

// Whatever became of the item's save (committed, or rolled back after the
// totals were computed), the header shows the totals the note holds, and
// has nothing of them left to save or to give back.
void TF_Nota_Avulsa_Detalhe::TomaTotaisGravados() {
  TQuery* n = Nota();
  if (!n->Active() || n->IsEmpty() || n->State() == dsInsert) return;
  auto g = AbreQuery(kSqlTotaisGravados,
                     {{"SEQUENCIAL_NOTA_SAIDA", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  if (g->IsEmpty()) return;
  for (const char* c : kColunasTotais)
    n->TakeStoredValue(*n->FieldByName(c), g->FieldByName(c)->Value());
}

void TF_Nota_Avulsa_Detalhe::RateiaDesconto() {
  const Variant seq = Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  NaTransacao(*Nota()->Database(), [&] {
    ExecutaSQL(kSqlRateioDesconto, {{"SEQUENCIAL_NOTA", seq}});
  });
}

void TF_Nota_Avulsa_Detalhe::DBEdit24Exit(TObject*) {
  // The apportionment and the tax rows are written at once: not from the
  // read-only view, where the value cannot have changed.
  if (Acesso == TAcessoNota::Consulta) return;
  RateiaDesconto();
  GerarTributacaoNota(1);
  Calcula_Valores();
}

void TF_Nota_Avulsa_Detalhe::AutorizaNFeForaSistema() {
  if (!NFeTrasmitidaForaSistema()) return;
  TQuery* n = Nota();
  NaTransacao(*n->Database(), [&] {
    ExecutaSQL(kSqlAutorizaNFe,
               {{"SEQUENCIAL_NOTA_SAIDA", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
                {"SERIE", n->FieldByName("SERIE")->Value()},
                {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                {"NUMERO_DOCUMENTO", n->FieldByName("NOTA_SAIDA")->Value()}});
  });
}

void TF_Nota_Avulsa_Detalhe::Verifica_Divergencias() {
  TQuery* n = Nota();
  const Variant seq = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  NaTransacao(*n->Database(), [&] { ExecutaSQL(kSqlValidarNota, {{"SEQUENCIAL_NOTA", seq}}); });
  const double divergencias =
      ValorOuZero(AbreQuery(kSqlContaDivergencias, {{"SEQUENCIAL_NOTA_SAIDA", seq}})
                      ->FieldByName("QTDE")
                      ->Value());
  if (!EmEdicao()) n->Edit();
  if (divergencias == 0) {
    const Variant situacao(NFeTrasmitidaForaSistema() ? "I" : "G");
    n->FieldByName("SITUACAO")->SetValue(situacao);
    n->FieldByName("SITUACAO_NOTA")->SetValue(situacao);
    // A note issued elsewhere closes with its NF-e authorised: the update
    // goes in the save's transaction, which commits it with the note or
    // rolls it back; a save that stops before writing leaves it undone.
    TDatabase& banco = *n->Database();
    const bool abriu = !banco.InTransaction();
    if (abriu) banco.StartTransaction();
    try {
      AutorizaNFeForaSistema();
      Grava();
    } catch (...) {
      if (abriu && banco.InTransaction()) banco.Rollback();
      throw;
    }
    if (abriu && banco.InTransaction()) banco.Rollback();
    Close();
  } else {
    n->FieldByName("SITUACAO_NOTA")->SetValue(Variant("D"));
    Grava();
    if (!EmEdicao()) n->Edit();
    Reabre(Q_Divergencias, {{"sequencial_nota_saida", seq}});
    PageControl1->SetActivePage(tsDivergencias);
  }
}

void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick(TObject*) {
  RecusaNaConsulta();
  TQuery* n = Nota();
  // The stored state decides, not the caption: only an open note is closed,
  // and only a note closed for emission, or one issued by a category whose
  // NF-e goes out elsewhere, is reopened. An NF-e issued by the own emitter,
  // a cancelled or a denied note is never taken back to emission.
  const std::string situacao = Texto(n, "SITUACAO");
  const bool aberta = !(situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R");
  if (b_conferir_nota->Caption == "Fec&har") {
    if (!aberta) Abort();
    GravaNotaAntes();
    Verifica_Divergencias();
    if (Numero(n, "FRETE") > 0) {
      const Variant seq = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
      NaTransacao(*n->Database(), [&] { ExecutaSQL(kSqlRateioFrete, {{"SEQUENCIAL_NOTA", seq}}); });
    }
    return;
  }
  if (!(situacao == "G" || (situacao == "I" && NFeTrasmitidaForaSistema()))) Abort();
  // Whatever brought it back to emission, a note whose NF-e the tax
  // authority holds, awaiting its answer or having given it, is not changed
  // again.
  const std::string nfe = Lista()->NFeNoFisco();
  if (!nfe.empty())
    Recusa("Nota com NF-e " + TF_Nota_Avulsa::DescricaoNFeNoFisco(nfe) + " não pode ser reaberta!",
           mtInformation);
  if (!EmEdicao()) n->Edit();
  n->FieldByName("SITUACAO")->SetValue(Variant());
  n->FieldByName("SITUACAO_NOTA")->SetValue(Variant("P"));
  Grava();
  if (!EmEdicao()) n->Edit();
  AtivaDesativaTela(true);
}

void TF_Nota_Avulsa_Detalhe::B_CancelaClick(TObject*) {
  RecusaNaConsulta();
  if (MessageDlg("Deseja Cancelar a Nota Fiscal?", mtConfirmation, mbYesNo) != mrYes) return;
  if (b_conferir_nota->Caption == "Fec&har") b_conferir_nota->Click();
  TQuery* n = Nota();
  auto id =
      AbreQuery(kSqlIdNotaFiscal,
                {{"SEQUENCIAL_NOTA_SAIDA", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  cancelarNfeSistema(static_cast<int>(Numero(id.get(), "ID_NOTA_FISCAL")), DataHoraServidor());
  Close();
}

void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(int idNotaFiscal, TDateTime data_cancelamento) {
  // The block is one transaction: a refusal of the cancellation leaves the
  // user set by it and the note as they were.
  try {
    NaTransacao(*Nota()->Database(), [&] {
      ExecutaSQL(kSqlCancelarNFe, {{"ID_NOTA_FISCAL", Variant(idNotaFiscal)},
                                   {"JUSTIFICATIVA", Variant("Erro na Digitação da Nota Fiscal")},
                                   {"DATA_CANCELAMENTO", Variant(data_cancelamento)},
                                   {"MOTIVO_CANCELAMENTO", Variant()},
                                   {"ID_RECEPCAO_FISICA", Variant()},
                                   {"SEQUENCIA_PEDIDO_DESTINO", Variant()}});
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

}  // namespace vorta
