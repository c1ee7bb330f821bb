#include "standalone/returns/TelasFinanceiras.h"

#include "finance/payables/AberturaTituloPagar.h"
#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/TelaIndisponivel.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Forms.h"

namespace vorta {

void AbreTituloReceber(const TAberturaTituloReceber& Abertura) {
  TListaTituloReceber lista;
  TF_Titulo_Receber_Novo& l = lista.Lista();
  if (!Abertura.SeqNotaSaida.IsNull()) {
    // The stand-alone note: the titles made meanwhile are related to it,
    // and its titles are the note's own ("F").
    l.avulsa = true;
    l.vSeqNotaSaida = ValorOuZero(Abertura.SeqNotaSaida);
    l.FaturamentoNotaSaida = true;
  }
  lista.Abre(Abertura.Empresa, Abertura.Chave, Abertura.Aberto, Abertura.Liquidado,
             Abertura.Vencido);
  if (Abertura.AposInserir) {
    TQuery* q = l.Q_Titulo_Receber;
    auto proprio = q->AfterInsert;
    auto doChamador = Abertura.AposInserir;
    q->AfterInsert = [proprio, doChamador](TDataSet& d) {
      if (proprio) proprio(d);
      doChamador(d);
    };
  }
  if (Abertura.SomenteLeitura) lista.SomenteLeitura();
  if (Abertura.Novo)
    l.B_Novo->Click();
  else
    l.B_Altera->Click();
}

double AbreTituloPagarDevolucao(const TDevolucaoTituloPagar& d) {
  TAberturaTituloPagar abertura;
  const Variant chave =
      abertura.NovoTituloDevolucao(d.Empresa.AsFloat(), d.Cliente.AsFloat(), d.Valor);
  return chave.IsNull() ? 0 : chave.AsFloat();
}

void AbreInstrucaoDevolucao(const TAberturaInstrucao& Abertura) {
  auto* f = make<TF_Instrucao_Titulo>(&Application(), "F_Instrucao_Titulo");
  F_Instrucao_Titulo = f;
  ScopeExit libera([f] {
    if (F_Instrucao_Titulo == f) F_Instrucao_Titulo = nullptr;
    f->Free();
  });
  f->UsaTitulosDevolucao(Abertura.SqlTitulos, Abertura.Pedido);
  f->Edit_Instrucao->SetText(Abertura.Instrucao);
  f->Lb_Instrucao->Caption = Abertura.DescricaoInstrucao;
  f->ShowModal();
}

void AbreRecebimentoDevolucao(const TAberturaRecebimento&) {
  TelaIndisponivel("TF_Recebimento_Titulo");
}

}  // namespace vorta
