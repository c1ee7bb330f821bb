// Automatic incoming tax: when the plant decides an item's taxes by its
// rules, leaving the material looks up the ICMS, IPI and PIS/COFINS rules of
// the note's category, states, establishment and the item's classification,
// copies them into the item through the fields' own exits and locks the
// fields they fill. A missing rule clears the item's taxes and says which
// rules were not found; a database error inside a lookup is shown as such.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/U_MsgRegraNaoLocalizada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// A null DEVOLUCAO reads as 0, so a category that does not say is treated as not being a return.
constexpr const char* kSqlCategoriaDevolucao = R"sql(
SELECT NVL(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The note's supplier entity, or its customer's when it has no supplier.
constexpr const char* kSqlEntidade = R"sql(
SELECT NVL((SELECT F.ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR F
             WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND :CODIGO_FORNECEDOR <> 0),
           NVL((SELECT C.ID_ENTIDADE FROM VORTA_FIN.CLIENTE C
                 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE), 0)) ID_ENTIDADE
  FROM DUAL
)sql";

// Reads a rule's flag as a whole number. Null and text that is no number give 0, and a fraction is
// cut, so 1.9 becomes 1.
int Inteiro(const Variant& v) {
  if (v.IsNull()) return 0;
  return static_cast<int>(TextoParaValor(v.AsString(), 0));
}

}  // namespace

namespace {

// The tax fields the rules fill, locked while they apply: the edits, the
// searches that would write into them and the retained-ST format.
void TravaCamposTributacao(TF_Nota_Entrada_Detalhe_Item_Novo& f, bool trava) {
  for (TDBEdit* e : {f.DBEdit18, f.DBEdit20, f.DBEdit4, f.DBEdit16, f.edtIcmsDiferido, f.DBEdit37,
                     f.Edt_AliquotaEstadoOrigem, f.DbEdtReducaoAproveitamentoICMSST,
                     f.DbEdtAliquotaAproveitamentoICMSST, f.DBEdit38, f.DBEdit5, f.DBEdit49,
                     f.DBEdit50, f.DBEdit51, f.DBEdit53, f.DBEdit54}) {
    e->SetEnabled(!trava);
    // Enabled state and colour change together. The aplica helper sets the same pair when it opens
    // a single edit, so a field open for typing does not keep the locked colour.
    e->Color = trava ? clBtnFace : clWindow;
  }
  // These controls are of different classes and are handled through TControl. They need locking
  // too, because a search button left open could still write into a locked field.
  for (TControl* c : std::initializer_list<TControl*>{f.b_cfop, f.b_STributaria, f.SpeedButton11,
                                                      f.b_base_credito, f.b_tipo_credito,
                                                      f.b_sit_pis_cofins, f.DBLCBFormatoICMSST})
    c->SetEnabled(!trava);
  for (TDBCheckBox* b : {f.cbIcms, f.cbIpi, f.cbPis, f.cbCofins, f.CBICMSST, f.cbxDifAliquota})
    b->SetEnabled(!trava);
}

}  // namespace

// Only ever locks. Unlocking goes through VerificaImpostoEntradaAutomatico, or through aplica for
// a single field that a rule leaves empty.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposTributacao() {
  TravaCamposTributacao(*this, true);
}

// Writes null, not zero, into codes, rates and descriptions. The fields are set directly, without
// the edits' enter and exit handlers, so clearing starts no lookup or recomputation through them.
void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaCamposTributacao() {
  for (const char* f : {"CODIGO_NATUREZA_OPERACAO",
                        "CODIGO_SITUACAO_TRIBUTARIA",
                        "ICMS",
                        "REDUCAO_ICMS",
                        "ICMS_DIFERIDO",
                        "DIFERENCIAL_ALIQUOTA",
                        "ALIQUOTA_ICMS_INTERNO",
                        "ALIQUOTA_REDUCAO_ICMS_ST",
                        "ALIQUOTA_ICMS_ST",
                        "ALIQUOTA_ESTADO_ORIGEM",
                        "FORMATO_ICMS_ST_RETIDO",
                        "SITUACAO_TRIBUTARIA_IPI",
                        "IPI",
                        "CODIGO_BASE_CREDITO",
                        "CODIGO_TIPO_CREDITO",
                        "SITUACAO_TRIBUTARIA_PIS",
                        "SITUACAO_TRIBUTARIA_COFINS",
                        "ALIQUOTA_PERCENTUAL_PIS",
                        "ALIQUOTA_PERCENTUAL_COFINS",
                        "CREDITO_PRESUMIDO_PIS_COFINS",
                        "DESCRICAO_NATUREZA_OPERACAO",
                        "DESCRICAO_SITUACAO_TRIBUTARIA",
                        "DESCRICAO_SITUACAO_IPI",
                        "DESCRICAO_SITUACAO_PIS_COFINS",
                        "DESCRICAO_BASE_CREDITO",
                        "DESCRICAO_TIPO_CREDITO"})
    Define(MainTable, f, Variant());
  // Some edits may have been opened by rules found earlier in the same run. Locking again keeps a
  // cleared item from being filled in by hand while the automatic mode holds.
  BloqueiaCamposTributacao();
}

// Decides between manual and automatic taxes. The automatic mode needs a category that is not a
// return, the feature switched on, and an entry date not before the start date; the first test
// that fails goes back to manual. It also runs after a release box is handled, so it must give the
// same answer when repeated.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico() {
  TQuery* nota = Nota();
  auto categoria = AbreQuery(kSqlCategoriaDevolucao,
                             {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                               nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  // A form that locked an earlier item's taxes gives them back to the clerk.
  const bool estavaAutomatico = vImpostoEntradaAutomatico;
  // The fields are unlocked only when this form had locked them. In manual mode other code
  // disables single edits, for instance the ICMS reduction, and unlocking them all on each call
  // would undo that.
  auto libera = [&] {
    vImpostoEntradaAutomatico = false;
    btnVisualizaRegrasImpostos->Hide();
    if (estavaAutomatico) TravaCamposTributacao(*this, false);
  };
  if (Numero(categoria.get(), "DEVOLUCAO") != 0) {
    libera();
    return;
  }
  if (!ImpostoEntradaAutomaticoAtivo()) {
    libera();
    return;
  }
  vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico();
  // The cast cuts the time of day, so whole days are compared: 45422.6 becomes 45422. An item
  // entered earlier in the day than the hour stored in the start date still counts as that day.
  const double entrada = static_cast<double>(static_cast<long long>(Data(nota, "DATA_ENTRADA")));
  // With no start date the limit is 0, and ordinary entry dates pass.
  const double inicio =
      vDataImpostoEntradaAutomatico.IsNull()
          ? 0
          : static_cast<double>(static_cast<long long>(vDataImpostoEntradaAutomatico.AsFloat()));
  // The start day itself is automatic: entry 45422 against start 45422 is not less, while 45421
  // goes back to manual.
  if (entrada < inicio) {
    libera();
    return;
  }
  vImpostoEntradaAutomatico = true;
  btnVisualizaRegrasImpostos->Show();
  // Locks all the tax fields again on each call, including those a rule had left open. This is why
  // the release boxes skip the call while aplicandoRegras_ is set.
  BloqueiaCamposTributacao();
}

// Returns true when taxes are manual or when all three rules were found, and false when at least
// one was not. A database error in a lookup does not return at all: it leaves through Abort.
bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada() {
  VerificaImpostoEntradaAutomatico();
  if (!vImpostoEntradaAutomatico) return true;
  // The rules lock every tax field first and open those they leave empty:
  // the release boxes their figures' exits reset must not lock them again.
  aplicandoRegras_ = true;
  // The flag is dropped on each way out, including the exception raised by Abort. Left on, it
  // would stop the release boxes from locking the fields again afterwards.
  ScopeExit fim([this] { aplicandoRegras_ = false; });
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  const int categoria = static_cast<int>(Numero(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  const int classificacao = static_cast<int>(Numero(item, "ID_CLASSIFICACAO_FISCAL"));
  const TDateTime entrada(Data(nota, "DATA_ENTRADA"));
  // A supplier code of 0 counts as no supplier, and the query falls back to the customer, then to
  // 0. The entity feeds the IPI and PIS/COFINS lookups; the ICMS one goes by the two states
  // instead.
  auto entidade =
      AbreQuery(kSqlEntidade, {{"CODIGO_FORNECEDOR", Variant(Numero(nota, "CODIGO_FORNECEDOR"))},
                               {"CODIGO_CLIENTE", nota->FieldByName("CODIGO_CLIENTE")->Value()}});
  const int idEntidade = static_cast<int>(Numero(entidade.get(), "ID_ENTIDADE"));

  // A field the rule fills is set as the clerk would set it, between its
  // edit's own enter and exit handlers, and locked with its search; one the
  // rule leaves empty is opened for the clerk, where the rule says so.
  enum class Gatilhos { Nenhum, Saida, EntradaESaida };
  auto aplica = [&](TDBEdit* edit, TSpeedButton* pesquisa, const char* campo, const Variant& valor,
                    Gatilhos gatilhos, bool abreVazio) {
    // Null, blank text and a number of zero or less all count as empty. A numeric rate of 12 is
    // therefore stored and its edit locked, while a rate of 0 is not written and, with abreVazio,
    // leaves the edit open.
    const bool vazio = valor.IsNull() || Trim(valor.AsString()).empty() ||
                       (valor.IsNumeric() && valor.AsFloat() <= 0);
    // Nothing is written to the item here, so its field keeps the value it had. The false result
    // tells the caller to skip work that depends on a filled field.
    if (vazio) {
      if (abreVazio) {
        edit->SetEnabled(true);
        edit->Color = clWindow;
        if (pesquisa) pesquisa->SetEnabled(true);
      }
      return false;
    }
    // The enter handler must run before the field changes: for DBEdit4 and DBEdit5 it stores the
    // current rate as the old one. Called after Define, it would take the rule's rate for the old
    // rate.
    if (gatilhos == Gatilhos::EntradaESaida && edit->OnEnter) edit->OnEnter(edit);
    Define(item, campo, valor);
    if (gatilhos != Gatilhos::Nenhum && edit->OnExit) edit->OnExit(edit);
    // Locking comes after the exit handler, so the edit ends up closed whatever that handler did
    // to it.
    edit->SetEnabled(false);
    if (pesquisa) pesquisa->SetEnabled(false);
    return true;
  };
  using enum Gatilhos;
  // The flag is written even when it is 0, so a credit left from an earlier rule does not survive.
  // When it is set, the unit cost is worked out again, since the cost nets the credits.
  auto credito = [&](TDBCheckBox* box, const char* campo, const Variant& valor) {
    const int marca = Inteiro(valor);
    Define(item, campo, Variant(marca));
    if (marca > 0) {
      Valor_Unitario(this);
      box->SetEnabled(false);
    }
  };
  // Does not come back to its caller: Abort raises after the message and the clearing. As it is
  // called from inside a catch block, the neighbouring handlers of the same try do not catch that
  // exception.
  auto erro = [&](const std::string& texto, const Exception& e, bool foca) {
    MessageDlg(texto + "\r" + e.Message(), mtError, {mbOK});
    LimpaCamposTributacao();
    if (foca && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Abort();
  };

  // The lookups go on after one finds nothing, so a single message can name all the rules that
  // were not found.
  bool faltaICMS = false, faltaIPI = false, faltaPIS = false;
  try {
    // The result is read by position, and position 0 holds the rule's id. The other positions
    // belong to this lookup alone: r[6] is the rate in the IPI result and the credit base code in
    // the PIS/COFINS one.
    const TRetornaRegra r = BuscaRegraImpostoEntradaICMS(
        categoria, Texto(nota, "UF_CLIENTE_FORNECEDOR"), Texto(nota, "UF_EMPRESA"),
        static_cast<int>(Numero(nota, "NATUREZA_ESTABELECIMENTO")),
        static_cast<int>(Numero(nota, "ENQUADRAMENTO")), classificacao, entrada);
    // An empty result and an id of zero or less both mean that no rule applies.
    if (!r.empty() && ValorOuZero(r[0]) > 0) {
      // The CFOP and the tax situation go in before the rates, so that the exit handlers of the
      // rates find the rule's codes in the item and not those it had before.
      aplica(DBEdit18, b_cfop, "CODIGO_NATUREZA_OPERACAO", r[8], EntradaESaida, true);
      aplica(DBEdit20, b_STributaria, "CODIGO_SITUACAO_TRIBUTARIA", r[9], EntradaESaida, true);
      aplica(DBEdit4, nullptr, "ICMS", r[10], EntradaESaida, true);
      aplica(DBEdit16, nullptr, "REDUCAO_ICMS", r[11], EntradaESaida, true);
      aplica(edtIcmsDiferido, nullptr, "ICMS_DIFERIDO", r[15], Saida, true);
      // The rate difference weighs on the stock cost and on the DIFAL credit.
      if (aplica(DBEdit45, nullptr, "DIFERENCIAL_ALIQUOTA", r[21], Nenhum, false)) {
        Valor_Unitario(this);
        MarcaCreditoDifal();
      }
      aplica(DbEdtReducaoAproveitamentoICMSST, nullptr, "ALIQUOTA_REDUCAO_ICMS_ST", r[14], Nenhum,
             true);
      aplica(DbEdtAliquotaAproveitamentoICMSST, nullptr, "ALIQUOTA_ICMS_ST", r[13], Nenhum, true);
      credito(cbIcms, "CREDITA_ICMS", r[22]);
      credito(CBICMSST, "CREDITA_ICMS_ST", r[23]);
      credito(cbxDifAliquota, "CREDITA_DIFERENCIAL_ALIQUOTA", r[24]);
      // Unlike a field set through aplica, the format is written even when empty, which clears an
      // earlier one. Only a filled format runs the combo's close-up handler and locks the combo.
      Define(item, "FORMATO_ICMS_ST_RETIDO", r[25]);
      if (!r[25].IsNull() && !Trim(r[25].AsString()).empty()) {
        DBLCBFormatoICMSSTCloseUp(DBLCBFormatoICMSST);
        DBLCBFormatoICMSST->SetEnabled(false);
      }
      // These last two are not opened when the rule leaves them empty; they stay locked, as
      // VerificaImpostoEntradaAutomatico left them.
      aplica(Edt_AliquotaEstadoOrigem, nullptr, "ALIQUOTA_ESTADO_ORIGEM", r[26], Nenhum, false);
      aplica(DBEdit37, nullptr, "ALIQUOTA_ICMS_INTERNO", r[27], Nenhum, false);
      // The id stays in the item so that btnVisualizaRegrasImpostosClick can later show which rule
      // was used.
      Define(item, "ID_PARAMETRO_IMP_ENT_ICMS", r[0]);
    } else {
      faltaICMS = true;
    }
  } catch (const EAbort&) {
    // EAbort derives from Exception, so it needs its own handler first. Otherwise a silent abort
    // from an exit handler would be reported as a failed lookup.
    throw;
  } catch (const Exception& e) {
    erro("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", e,
         true);
  }
  try {
    const TRetornaRegra r =
        BuscaRegraImpostoEntradaIPI(categoria, classificacao, idEntidade, entrada);
    if (!r.empty() && ValorOuZero(r[0]) > 0) {
      // The situation precedes the rate because verifica_situacao zeroes the IPI rate when the
      // situation's kind is not 1. A recomputation under the previous situation could wipe a rate
      // set too early.
      aplica(DBEdit38, SpeedButton11, "SITUACAO_TRIBUTARIA_IPI", r[5], EntradaESaida, true);
      aplica(DBEdit5, nullptr, "IPI", r[6], EntradaESaida, true);
      credito(cbIpi, "CREDITA_IPI", r[12]);
      Define(item, "ID_PARAMETRO_IMP_ENT_IPI", r[0]);
    } else {
      faltaIPI = true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    erro("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", e,
         false);
  }
  try {
    const TRetornaRegra r = BuscaRegraImpostoEntradaPISCOFINS(
        categoria, classificacao, static_cast<int>(Numero(nota, "ENQUADRAMENTO")), idEntidade,
        entrada);
    if (!r.empty() && ValorOuZero(r[0]) > 0) {
      aplica(DBEdit49, b_base_credito, "CODIGO_BASE_CREDITO", r[6], Saida, true);
      aplica(DBEdit50, b_tipo_credito, "CODIGO_TIPO_CREDITO", r[7], Saida, true);
      // Here too the situation goes first: verifica_situacao zeroes both percentages unless the
      // situation is of kind 1 or 3.
      aplica(DBEdit51, b_sit_pis_cofins, "SITUACAO_TRIBUTARIA_PIS", r[8], EntradaESaida, true);
      aplica(DBEdit53, nullptr, "ALIQUOTA_PERCENTUAL_PIS", r[9], EntradaESaida, true);
      aplica(DBEdit54, nullptr, "ALIQUOTA_PERCENTUAL_COFINS", r[10], EntradaESaida, true);
      credito(cbPis, "CREDITA_PIS", r[17]);
      credito(cbCofins, "CREDITA_COFINS", r[18]);
      Define(item, "ID_PARAMETRO_IMP_ENT_PISCOFINS", r[0]);
    } else {
      faltaPIS = true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    erro(
        "Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse "
        "produto: ",
        e, true);
  }
  // One rule not found undoes the whole set. With ICMS and IPI found and PIS/COFINS not, the ICMS
  // and IPI figures just copied are cleared as well and the result is false.
  if (!(faltaICMS || faltaIPI || faltaPIS)) return true;
  F_MsgRegraNaoLocalizada =
      make<TF_MsgRegraNaoLocalizada>(this, "F_MsgRegraNaoLocalizada", nullptr, this);
  // The window is freed on both paths, and an exception goes on to the caller after the cleanup.
  try {
    F_MsgRegraNaoLocalizada->ChamaTela(faltaICMS, faltaIPI, faltaPIS);
  } catch (...) {
    F_MsgRegraNaoLocalizada->Free();
    throw;
  }
  F_MsgRegraNaoLocalizada->Free();
  LimpaCamposTributacao();
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  return false;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  // Created on first use and then kept. The application owns it, so it does not go away with this
  // item form.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = make<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
        &Application(), "F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  // The ids come from the item, not from a new lookup, so the window shows the rules stored with
  // the item even if another rule would be chosen now.
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(
      Numero(MainTable, "ID_PARAMETRO_IMP_ENT_ICMS"), Numero(MainTable, "ID_PARAMETRO_IMP_ENT_IPI"),
      Numero(MainTable, "ID_PARAMETRO_IMP_ENT_PISCOFINS"));
}

}  // namespace vorta
