/*
 * Opens the receivable, payable, instruction and settlement screens for the stand-alone notes and
 * the returns. Each function takes the caller's structure, puts its values on the screen first and
 * only then shows it or clicks its button, so the screen starts from them.
 */
#include "standalone/returns/TelasFinanceiras.h"

#include "finance/payables/AberturaTituloPagar.h"
#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "frame/Rotinas.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/DateTime.h"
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
  // The list's own handler is kept and runs first, so the caller's values win over the defaults.
  // Both functions are copied into the lambda, which therefore does not depend on Abertura. This
  // has to stand before the click on B_Novo, or the new title would be inserted without the
  // caller's part.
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
  // Set up right after the creation, so the form is freed even if a later step throws. The global
  // is cleared only while it still points to this form.
  ScopeExit libera([f] {
    if (F_Instrucao_Titulo == f) F_Instrucao_Titulo = nullptr;
    f->Free();
  });
  f->UsaTitulosDevolucao(Abertura.SqlTitulos, Abertura.Pedido);
  f->id_devolucao_pedido = Abertura.Devolucao;
  f->dadosDevolucao = Abertura.Dados;
  f->Edit_Instrucao->SetText(Abertura.Instrucao);
  f->Lb_Instrucao->Caption = Abertura.DescricaoInstrucao;
  f->ShowModal();
}

// The settlement screen fixed on the return's client, every company and
// local company, settled at today's date.
void AbreRecebimentoDevolucao(const TAberturaRecebimento& a) {
  Owned<TF_Recebimento_Titulo> f(new TF_Recebimento_Titulo(&Application()));
  f->devolucao = true;
  f->devolucao_integral = a.Integral;
  // The query is closed before its SQL is replaced, then opened again to list the same rows as the
  // company query.
  f->Q_Local->Close();
  f->Q_Local->SQL.SetText(f->Q_Empresa->SQL.Text());
  f->Q_Local->Open();
  f->DBLookupComboBox1->SetKeyValue(Variant(0.0));
  f->DBLookupComboBox3->SetKeyValue(Variant(0.0));
  f->DataBase->SetText(DateToStr(DateOf(Now())));
  f->ComboBox1->SetItemIndex(2);
  // Setting the index from code does not fire the change event, so the handler is called by hand.
  f->ComboBox1Change(f->ComboBox1);
  // Without a client the box stays empty instead of showing 0.
  f->Edit2->SetText(a.Cliente.IsNull() ? std::string() : NumeroSQL(a.Cliente.AsFloat()));
  f->Label2->Caption = a.NomeCliente.IsNull() ? std::string() : a.NomeCliente.AsString();
  for (TControl* c :
       std::initializer_list<TControl*>{f->DBLookupComboBox1, f->DBLookupComboBox3, f->DataBase,
                                        f->ComboBox1, f->Edit2, f->Edit_Mes, f->b_cliente})
    c->SetEnabled(false);
  f->ShowModal();
}

}  // namespace vorta
