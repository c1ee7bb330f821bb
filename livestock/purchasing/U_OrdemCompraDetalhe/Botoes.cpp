// The detail's buttons follow the order's situation, the clerk's rights and
// the company's approval and locking rules.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

// A batch-price row of the order ready for its note: price, note and pauta
// species, discount and net weight all given.
const char* const kSqlPrecoLotePronto = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.LOTE_ABATE_PRECO P
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND P.VALOR_UNITARIO IS NOT NULL
   AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL
   AND P.ESPECIE_PAUTA IS NOT NULL
   AND P.DESCONTO IS NOT NULL
   AND P.PESO_LIQUIDO IS NOT NULL
)sql";

// The order's settlements by whether they are closed, each group with its
// latest note.
const char* const kSqlAcertosComNota = R"sql(
SELECT /*PRG# 3362*/ A.ENCERRADO, MAX(N.SEQUENCIAL_NOTA_ENTRADA) SEQUENCIAL_NOTA_ENTRADA
  FROM VORTA_PEC.ACERTO A
  LEFT JOIN VORTA_PEC.ACERTO_NOTA_FISCAL N ON N.ID_ACERTO = A.ID_ACERTO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 GROUP BY A.ENCERRADO
 ORDER BY 2
)sql";

// What a situation's buttons are: on or off, or by a right of the clerk.
enum class Estado { Nao, Sim, Mantem, DireitoCancelar, DireitoAprovar, DireitoDesconto };

// A row is chosen by Situacao and Modificacao together, and its Estado values are turned into on
// or off only when the buttons are set. TabelaDesconto governs two buttons, the one that includes
// a discount table and the one that alters it.
struct RegraSituacao {
  const char* Situacao;
  int Modificacao;  // "FE" only: 0 without a modification request, 1 with one
  Estado Fechar, Cancelar, Aprovar, Modificar, TabelaDesconto, MercadoFuturo;
  const char *DicaFechar, *DicaCancelar, *DicaAprovar;
};

// Hints for the plain action. A row puts a "Desfazer" text in their place where the same button
// reverses a step already taken, as closing does in "FE".
constexpr const char* kFecha = "Fecha Ordem Compra";
constexpr const char* kCancela = "Cancela Aprovação";
constexpr const char* kAprova = "Aprova Ordem Compra";

using E = Estado;
// Each pair of situation and modification occurs once, so at most one row matches. The two "FE"
// rows differ only in Fechar: a closed order can be reopened until a modification request exists.
// A situation with no row leaves the buttons as they were.
constexpr RegraSituacao kRegras[] = {
    {"PE", 0, E::Sim, E::Sim, E::Nao, E::Mantem, E::Sim, E::Sim, kFecha, kCancela, kAprova},
    {"FE", 0, E::Sim, E::DireitoCancelar, E::DireitoAprovar, E::Nao, E::DireitoDesconto, E::Nao,
     "Desfazer fechamento", kCancela, kAprova},
    {"CA", 0, E::Nao, E::Sim, E::Nao, E::Nao, E::Sim, E::Nao, kFecha, "Desfazer cancelamento",
     kAprova},
    {"AC", 0, E::Nao, E::Nao, E::Nao, E::Nao, E::Sim, E::Nao, kFecha, kCancela, kAprova},
    {"FE", 1, E::Nao, E::DireitoCancelar, E::DireitoAprovar, E::Nao, E::DireitoDesconto, E::Nao,
     "Desfazer fechamento", kCancela, kAprova},
    {"AP", 0, E::Nao, E::DireitoCancelar, E::DireitoAprovar, E::Sim, E::DireitoDesconto, E::Nao,
     kFecha, kCancela, "Desfazer aprovação"},
    {"RE", 0, E::Nao, E::Nao, E::Nao, E::Sim, E::DireitoDesconto, E::Nao, kFecha, kCancela,
     kAprova},
};

}  // namespace

// Works in layers, where a later one overrides an earlier one: the situation's row, the approval
// lock, the release date of the batch, then the settlement button. The later layers run even when
// no row matches.
void TF_OrdemCompraDetalhe::AtivaBotoes(TQuery* Query) {
  ConfiguraMonitoramento();
  const std::string situacao = Query->FieldByName("Situação")->AsString();
  const Variant modifica = Query->FieldByName("ID_MODIFICA_OC")->Value();
  int modificacao = -1;  // "FE" with a request that is not above 0: no rule
  // "FE" with a null request gives 0, with request 57 gives 1, and with request 0 stays at -1,
  // which matches no row. Any other situation gives 0 whatever the request holds, since its row is
  // stored under 0.
  if (situacao != "FE" || modifica.IsNull())
    modificacao = 0;
  else if (ValorOuZero(modifica) > 0)
    modificacao = 1;
  const RegraSituacao* regra = nullptr;
  for (const RegraSituacao& r : kRegras)
    if (situacao == r.Situacao && modificacao == r.Modificacao) regra = &r;
  if (regra) {
    // Resolves a rule to on or off. The button's present state is passed in because Mantem hands
    // it back unchanged; rights are read only when the row asks for them.
    auto vale = [this](Estado e, bool atual) {
      switch (e) {
        case Estado::Nao:
          return false;
        case Estado::Sim:
          return true;
        case Estado::Mantem:
          return atual;
        case Estado::DireitoCancelar:
          return NumeroCampo(Q_Funcionario, "CANCELAR_ORDEM_COMPRA_GADO") == 1;
        case Estado::DireitoAprovar:
          // The approval parameter must be 1 as well as the clerk's right; with the parameter off,
          // the right is not even asked for.
          return NumeroCampo(Q_Parametros, "APROVACAO_ORDEM_COMPRA") == 1 &&
                 Lista()->DireitoAprovacao();
        case Estado::DireitoDesconto:
          return NumeroCampo(Q_Funcionario, "ALTERA_TAB_DESCONTO_GADO") == 1;
      }
      return atual;
    };
    SpeedButton25->SetEnabled(vale(regra->Fechar, SpeedButton25->Enabled()));
    SpeedButton28->SetEnabled(vale(regra->Cancelar, SpeedButton28->Enabled()));
    SpeedButton38->SetEnabled(vale(regra->Aprovar, SpeedButton38->Enabled()));
    btnModificar->SetEnabled(vale(regra->Modificar, btnModificar->Enabled()));
    // Resolved once, from the include button's state, so that both discount buttons always end up
    // alike.
    bool desconto = vale(regra->TabelaDesconto, btnIncluirTabelaDesconto->Enabled());
    btnIncluirTabelaDesconto->SetEnabled(desconto);
    btnAlterarTabelaDesconto->SetEnabled(desconto);
    ckbNegociacaoMercadoFuturo->SetEnabled(
        vale(regra->MercadoFuturo, ckbNegociacaoMercadoFuturo->Enabled()));
    SpeedButton25->Hint = regra->DicaFechar;
    SpeedButton28->Hint = regra->DicaCancelar;
    SpeedButton38->Hint = regra->DicaAprovar;
    if (situacao == "PE") {
      for (TSpeedButton* b :
           {SpeedButton15, SpeedButton16, SpeedButton6, SpeedButton11, SpeedButton13})
        b->SetEnabled(true);
      DBGrid14->ReadOnly = false;
    } else if (situacao == "FE" && modificacao == 1) {
      // These hold only while the approval parameter is not 1. With it on, the call to
      // TravaAprovacao below closes SpeedButton11 and SpeedButton13 again and decides the other
      // three itself.
      for (TSpeedButton* b :
           {SpeedButton6, SpeedButton11, SpeedButton13, SpeedButton15, SpeedButton16})
        b->SetEnabled(true);
    } else if (situacao == "RE") {
      SpeedButton6->SetEnabled(habilitaBotaoInclui());
      SpeedButton11->SetEnabled(true);
      SpeedButton13->SetEnabled(true);
    }
  }

  // Has to follow the situation's rules, because it closes controls they have just opened. False
  // tells it that this is a refresh, not the opening of the detail.
  TravaAprovacao(false);

  Q_LoteAbate->Close();
  Q_LoteAbate->ParamByName("ID_ORDEM_COMPRA").SetValue(NumeroOrdem());
  Q_LoteAbate->Open();
  if (!Q_LoteAbate->IsEmpty()) {
    Q_LoteAbate->First();
    // Only the first batch is looked at. A release date there turns the discount buttons off even
    // for a clerk who holds the right, so this must come after the row is applied.
    if (!Q_LoteAbate->FieldByName("DATA_LIBERACAO_FAT")->IsNull()) {
      btnIncluirTabelaDesconto->SetEnabled(false);
      btnAlterarTabelaDesconto->SetEnabled(false);
    }
  }

  if (gera_faturamento_ordem_compra == 1) {
    auto pronto = AbreQuery(kSqlPrecoLotePronto, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
    auto acertos = AbreQuery(kSqlAcertosComNota, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
    // Without a complete price row or without any settlement the button goes off in every
    // situation. Past this test only "AC" can turn it on; the others leave it as it was.
    if (ValorOuZero(pronto->FieldByName("QUANTIDADE")->Value()) == 0 || acertos->IsEmpty()) {
      btnAcerto->SetEnabled(false);
    } else if (situacao == "AC") {
      // The rows come by ascending latest note, and Oracle sorts nulls last, so a first row
      // without a note means no settlement has one. With an open group at note 12 and a closed one
      // at 40, the open group is read and the button keeps its state.
      acertos->First();
      const bool temNota = !acertos->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull();
      if (!temNota || ValorOuZero(acertos->FieldByName("ENCERRADO")->Value()) == 1)
        btnAcerto->SetEnabled(true);
    }
  }
}

// Applies only where the company uses approval and the order is "AP", "RE" or "FE"; otherwise
// nothing is touched. The situation comes from MainTable, not from the query given to AtivaBotoes.
void TF_OrdemCompraDetalhe::TravaAprovacao(bool naAbertura) {
  if (NumeroCampo(Q_Parametros, "APROVACAO_ORDEM_COMPRA") != 1) return;
  const std::string situacao = MainTable->FieldByName("Situação")->AsString();
  if (situacao != "AP" && situacao != "RE" && situacao != "FE") return;
  SpeedButton6->SetEnabled(habilitaBotaoInclui());
  for (TControl* c : std::initializer_list<TControl*>{
           SpeedButton11, SpeedButton13, DBEdit1, DBEdit2, DBEdit3, SpeedButton12, SpeedButton9,
           SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
    c->SetEnabled(false);
  bool travaPagamento = situacao == "AP" || situacao == "RE";
  // On opening a received order locks its payment forms only once its
  // current batch is in a closed settlement.
  if (naAbertura && situacao == "RE")
    travaPagamento = NumeroCampo(Q_LoteAbate, "EXISTE_ACERTO") == 1;
  // On a refresh these two buttons are set again further down according to bloqueia, so this
  // choice lasts only on opening.
  if (travaPagamento) {
    SpeedButton15->SetEnabled(false);
    SpeedButton16->SetEnabled(false);
    DBGrid14->ReadOnly = true;
  }
  DBDateEmbarque->SetEnabled(false);
  DBDateAbate->SetEnabled(false);
  DBGrid14->ReadOnly = true;
  // At 1 the negotiation fields and payment forms close while the two dates open again; at any
  // other value the fields open and the dates stay closed.
  const bool bloqueia = NumeroCampo(Q_Parametros, "BLOQ_NEGOCIACAO_OC_APROVADA") == 1;
  for (TControl* c : std::initializer_list<TControl*>{cxDBRadioGroup1, DBCheckBox2,
                                                      cxDBRadioGroupNegociacao, DBEdit4, b_moeda})
    c->SetEnabled(!bloqueia);
  if (bloqueia) {
    DBDateEmbarque->SetEnabled(true);
    DBDateAbate->SetEnabled(true);
    SpeedButton15->SetEnabled(false);
    SpeedButton16->SetEnabled(false);
    DBGrid14->ReadOnly = true;
  } else if (!naAbertura) {
    // The situation's rules open the payment forms again unless negotiation
    // is locked.
    SpeedButton15->SetEnabled(true);
    SpeedButton16->SetEnabled(true);
    // Must stay after the read-only settings above, as the last write decides whether the grid can
    // be edited.
    DBGrid14->ReadOnly = false;
  }
}

}  // namespace vorta
