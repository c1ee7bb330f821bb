// The note's discount and accessory expenses spread over its items whenever
// the clerk changes the products total, the discount or the expenses: the
// items' shares, their ICMS, the rounding remainder, the largest item's cost
// distribution and the unit costs, then the tax lines again. A change the
// clerk gives up takes its shares with it.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "incoming/RotinasRateioNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

double ValorRateio(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

// The totals the note has in the database, which the items must carry when
// the clerk's change is given up.
constexpr const char* kSqlTotaisGravados = R"sql(
SELECT SEQUENCIAL_NOTA_ENTRADA, TOTAL_PRODUTOS, DESCONTOS, DESPESAS_ACESSORIAS, VALOR_SERVICO
  FROM VORTA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens() {
  TQuery* n = Nota();
  switch (DecideRecalculoItens({old_total_produtos, new_total_produtos, old_descontos,
                                new_descontos, old_despesas_acessorias, new_despesas_acessorias},
                               ValorRateio(n, "VALOR_SERVICO"),
                               n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                               DBEdit_TotalProdutos)) {
    case TRecalculoItens::Nenhum:
      return;
    case TRecalculoItens::Desfaz:
      EditaNota(n);
      n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(old_total_produtos));
      n->FieldByName("DESCONTOS")->SetValue(Variant(old_descontos));
      n->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(old_despesas_acessorias));
      // The exit already took the typed values into the total: it goes back
      // with them.
      Valor_Total(nullptr);
      new_total_produtos = old_total_produtos;
      new_descontos = old_descontos;
      new_despesas_acessorias = old_despesas_acessorias;
      return;
    case TRecalculoItens::Reprocessa:
      RateiaDescontosDespesasItens();
      return;
  }
}

void TF_Nota_Entrada_Detalhe_Novo::RateiaDescontosDespesasItens() {
  TQuery* n = Nota();
  // The amounts on the screen: the clerk's new totals, not yet saved.
  vorta::RateiaDescontosDespesasItens(
      {ValorRateio(n, "SEQUENCIAL_NOTA_ENTRADA"), ValorRateio(n, "TOTAL_PRODUTOS"),
       ValorRateio(n, "DESCONTOS"), ValorRateio(n, "DESPESAS_ACESSORIAS"),
       ValorRateio(n, "VALOR_SERVICO")});
  Reabre(Q_Item_Entrada,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // Committed at once, so that the item form and the tax lines see them;
  // until the note is saved they are the clerk's to give up.
  rateioNaoGravado_ = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  GeraTributacaoItens();
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::Cancela() {
  TF_DetailGrid2::Cancela();
  const Variant nota = rateioNaoGravado_;
  rateioNaoGravado_ = Variant();
  if (nota.IsNull()) return;
  auto gravada = AbreQuery(kSqlTotaisGravados, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (gravada->IsEmpty()) return;
  const TValoresNotaRateio totais{ValorRateio(gravada.get(), "SEQUENCIAL_NOTA_ENTRADA"),
                                  ValorRateio(gravada.get(), "TOTAL_PRODUTOS"),
                                  ValorRateio(gravada.get(), "DESCONTOS"),
                                  ValorRateio(gravada.get(), "DESPESAS_ACESSORIAS"),
                                  ValorRateio(gravada.get(), "VALOR_SERVICO")};
  // A note saved since then, or changed back before it was left, already
  // has its items' agreement.
  if (!ItensDivergemDoRateio(totais)) return;
  vorta::RateiaDescontosDespesasItens(totais);
  RegeraTributacao(nota);
}

}  // namespace vorta
