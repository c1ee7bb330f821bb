// How the detail opens a title: what it reads, which controls may be
// changed in which situation, the approval display, and the tab changes.
#include <string>

#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// Both columns are read by position in FormShow: Fields(0) becomes plano_contas_unificado and
// Fields(1) becomes nUtilizaEmpresaLocal, so their order must not change.
constexpr const char* kSqlConfiguracao = R"sql(
SELECT PLANO_CONTAS_UNIFICADO,
UTILIZA_EMPRESA_LOCAL
FROM VORTA.CONFIG_VORTA C
)sql";

constexpr const char* kSqlCnpj = R"sql(
SELECT /*PRG #4050*/ CGC, razao_social FROM VORTA_FIN.Cliente
WHERE Codigo_Cliente = :cliente
)sql";

// FormShow tests tipo against "CO" to decide whether the bank may be changed.
constexpr const char* kSqlEspecieCobrancaExibicao = R"sql(
SELECT /*PRG #4050*/ tipo, codigo_banco, percentual_mora_diaria, multa 
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

// Whether the title's order has items the customer returned.
constexpr const char* kSqlPedidoDevolvido = R"sql(
SELECT COUNT(*) DEVOLVIDOS
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I
                WHERE I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
                  AND NVL(I.QUANTIDADE_DEVOLVIDA, 0) > 0)
)sql";

// Read straight from the table by the title's key. FormShow uses the three columns to decide
// whether the number may be corrected on an integrated title.
constexpr const char* kSqlNumeroEditavel = R"sql(
SELECT /*PRG #4050*/ numero_recno_dataflex, data_integracao, origem  FROM vorta_fin.titulo_receber  WHERE sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// Shared by FormShow and AplicaOrigem, which read the single column by position; any value other
// than 0 opens the emitter field.
constexpr const char* kSqlUtilizaEmitente = R"sql(
select /*PRG #4050*/ UTILIZA_EMITENTE_TITULO
from vorta.config_vorta
)sql";

// Only the presence of a row matters: FormShow calls IsEmpty on the result and reads no column.
constexpr const char* kSqlRessarcimento = R"sql(
select * from vorta_fin.Adiantamento_Resarcimento where sequencial_titulo_receber = :sequencial_titulo_receber 
)sql";

// COUNT without GROUP BY returns exactly one row, 0 when nothing matches, so PossuiInstrucaoCampo
// can read the first field without testing for an empty result.
constexpr const char* kSqlInstrucaoCampo = R"sql(
Select /*PRG# 4050*/ COUNT(1) liberado  
  FROM VORTA_FIN.INSTRUCAO_TITULO IT, VORTA_FIN.INSTRUCAO_COBRANCA IC
 WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
   AND IC.CAMPO_MODIFICACAO = :CAMPO
   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

Variant ValorExibicao(TQuery* q, const char* campo) { return q->FieldByName(campo)->Value(); }

// The approval states' colours, blue first as colours are stored.
constexpr TColor kAprovado = 0x0F9E00;    // red 0, green 158, blue 15
constexpr TColor kPendente = 0xE4782B;    // red 43, green 120, blue 228
constexpr TColor kAguardando = 0x00FFFF;  // yellow

// Puts a list of controls in the same state. The rules below overlap on many controls, so the last
// call to touch a control decides, and the order of the calls is part of the rule.
void Liga(std::initializer_list<TControl*> controles, bool liga) {
  for (TControl* c : controles) HabilitaCampo(c, liga);
}

}  // namespace

// Without a list form attached the detail counts as not being in consult mode.
bool TF_Titulo_Receber_Novo_Detalhe::ModoConsulta() const { return lista_ && lista_->consulta; }

// Tells whether the title has at least one collection instruction that modifies the field marked
// by this letter. The callers use "T" for the discount and "L" for the local company, and lock
// those fields when the answer is true. The letter is upper-cased first, so "t" and "T" give the
// same result.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucaoCampo(const std::string& Letra) {
  auto q = AbreQuery(kSqlInstrucaoCampo,
                     {{"CAMPO", Variant(UpperCase(Letra))},
                      {"SEQUENCIAL_TITULO_RECEBER", ValorExibicao(Titulo(), "CHAVE")}});
  return ValorOuZero(q->Fields(0)->Value()) > 0;
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool Habilita) {
  HabilitaCampo(DBEdit11, Habilita);
  b_Local->SetEnabled(Habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool Habilita) {
  HabilitaCampo(DBEdit_Desconto, Habilita);
  HabilitaCampo(DBEdit_DataDesconto, Habilita);
}

// Reapplies the two instruction locks in both directions, so a field locked earlier opens again
// once its instruction is gone. PageControl1Change runs it on every tab change; FormShow makes the
// same two checks at separate steps.
void TF_Titulo_Receber_Novo_Detalhe::AplicaRegrasDescontoLocal() {
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
}

// The list form decides from the title itself; with no list form the date is locked. FormShow
// calls this after AplicaRegrasEdicao, so this answer replaces what the origin rules set for the
// issue date.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDataEmissao() {
  HabilitaCampo(DBEdit_Emissao, lista_ && lista_->habilitarDataEmissao(Titulo()));
}

// The company of a stored title follows the replication rule wherever the
// screen switches its fields, as its save does: a shipment's title keeps it.
bool TF_Titulo_Receber_Novo_Detalhe::EmpresaEditavel() {
  // A new title may take any company. A stored one needs utiliza_replicacao_dados equal to 1 and
  // no shipment: with replication 1 and SEQUENCIAL_ROMANEIO 0 it is editable, with
  // SEQUENCIAL_ROMANEIO 57 it is not.
  TQuery* t = Titulo();
  if (t->State() == dsInsert) return true;
  return ValorOuZero(ValorConfiguracao("utiliza_replicacao_dados")) == 1 &&
         ValorOuZero(t->FieldByName("SEQUENCIAL_ROMANEIO")->Value()) == 0;
}

// True only when the company's parameters are open, have a row and hold 0 as the collection type.
// Closed or empty parameters mean no lock, so Q_Parametros has to be opened before the edit rules
// run.
bool TF_Titulo_Receber_Novo_Detalhe::TravaEspecieCobranca() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         ValorOuZero(Q_Parametros->FieldByName("codigo_especie_cobranca")->Value()) == 0;
}

// All three conditions must hold: a manual title, origin "D", and a state other than "P". A title
// in state "N", "A" or "R" is therefore held, while one in "P" can still be edited.
bool TF_Titulo_Receber_Novo_Detalhe::EmAprovacao() {
  TQuery* t = Titulo();
  return ValorOuZero(ValorExibicao(t, "MANUAL")) == 1 &&
         t->FieldByName("ORIGEM")->AsString() == "D" &&
         t->FieldByName("SITUACAO_APROVACAO")->AsString() != "P";
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaCamposTitulo(bool Habilita) {
  // Remembers that the fields are locked because of the approval and not because of the origin. It
  // is recomputed on each call, so opening the fields clears it.
  travaAprovacao = !Habilita && EmAprovacao();
  if (Habilita) {
    Liga({b_banco, b_Especie_Cobranca, B_Especie, b_representante, b_empenho, b_indice,
          b_objeto_custo},
         true);
    // A title opened from the supplier advance detail keeps its customer even when everything else
    // is opened.
    const bool cliente = !(lista_ && lista_->AdiantamentoFornecedorDetalhe);
    Liga({DBEdit_Cliente, b_cliente}, cliente);
    Liga({DBEdit_EspecieCobranca, DBEdit_Banco, DBEdit_Multa, DBEdit_Mora, DBEdit_Desconto,
          DBEdit_Despesas, DBEdit_Especie, DBEdit_Numero, DBEdit_Representante, DBEdit_Empenho,
          DBEdit15, DBEdit_Valor, DBEdit_Indice, DBEdit_Emissao, DBEdit_VencimentoOriginal,
          DBEdit_Vencimento},
         true);
    Liga({DBEdit30, b_empresa}, EmpresaEditavel());
    return;
  }
  Liga({DBEdit_Numero, DBEdit_Representante, DBEdit_Cliente, DBEdit_Empenho, DBEdit15,
        DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento},
       false);
  // The bank stays changeable on a title whose other main fields are locked; FormShow may still
  // lock it afterwards through the collection type.
  Liga({DBEdit_Banco, b_banco}, true);
  DBEdit_Indice->SetEnabled(false);
  for (TControl* b : {b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
    b->SetEnabled(false);
  Liga({DBEdit30, b_empresa}, EmpresaEditavel());
  // On a locked title the value opens only when the list form was started for outgoing invoice
  // billing.
  HabilitaCampo(DBEdit_Valor, lista_ && lista_->FaturamentoNotaSaida);
  // Locks daily interest and collection type on top of the locks above. When TravaEspecieCobranca
  // is false, this branch leaves those controls in the state they already had.
  if (TravaEspecieCobranca()) {
    Liga({DBEdit_Mora, DBEdit_EspecieCobranca, b_Especie_Cobranca}, false);
    TQuery* t = Titulo();
    // An origin "F" title with both the integration date and the DATAFLEX record number filled
    // gets these fields back, including the customer and representative locked a few lines
    // earlier. It has to run after those locks, or they would undo it.
    if (t->FieldByName("ORIGEM")->AsString() == "F" &&
        !t->FieldByName("DATA_INTEGRACAO")->IsNull() &&
        !t->FieldByName("NUMERO_RECNO_DATAFLEX")->IsNull())
      Liga({DBEdit_Cliente, b_cliente, DBEdit_Representante, b_representante,
            DBEdit_EspecieCobranca, b_Especie_Cobranca, DBEdit_Mora},
           true);
  }
}

// Chooses the edit rule in a fixed order: a new title is fully open, consult mode changes nothing,
// origins "F" and "M" use the general lock, and the rest depend on origin "P" or on the user's
// permission. For example, a stored origin "D" title opens only for a user whose alterar_titulo is
// "1".
void TF_Titulo_Receber_Novo_Detalhe::AplicaRegrasEdicao() {
  TQuery* t = Titulo();
  const std::string origem = t->FieldByName("ORIGEM")->AsString();
  const bool replicacao = ValorOuZero(ValorConfiguracao("utiliza_replicacao_dados")) == 1;
  if (t->State() == dsInsert) {
    HabilitaCamposTitulo(true);
    return;
  }
  // Leaves the controls as the earlier steps set them. The test for a new title comes first, so an
  // insert is opened even in consult mode.
  if (ModoConsulta()) return;
  if (origem == "F" || origem == "M") {
    HabilitaCamposTitulo(false);
    return;
  }
  const bool altera =
      BuscaValorCampo("vorta_rh.funcionario", "alterar_titulo", "username", Variant(UsuarioAtual()))
          .AsString() == "1";
  if (origem == "P" || altera) {
    Liga({DBEdit_Especie, DBEdit_Numero, DBEdit_Representante, DBEdit_Empenho, DBEdit15,
          DBEdit_Indice, DBEdit_Valor, DBEdit_Mora, DBEdit_EspecieCobranca, DBEdit_Emissao,
          DBEdit_VencimentoOriginal, DBEdit_Vencimento},
         true);
    for (TControl* b :
         {b_Especie_Cobranca, b_representante, b_empenho, b_indice, b_objeto_custo, B_Especie})
      b->SetEnabled(true);
    // Origin "P" keeps its customer locked, even for a user who may alter titles.
    const bool cliente = origem != "P";
    Liga({DBEdit_Cliente}, cliente);
    b_cliente->SetEnabled(cliente);
  } else {
    Liga({DBEdit_Numero, DBEdit_Representante, DBEdit_Cliente, DBEdit_Empenho, DBEdit15,
          DBEdit_Indice, DBEdit_Valor, DBEdit_Mora, DBEdit_EspecieCobranca, DBEdit_Emissao,
          DBEdit_VencimentoOriginal, DBEdit_Vencimento},
         false);
    for (TControl* b :
         {b_Especie_Cobranca, b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
      b->SetEnabled(false);
  }
  // Only the replication setting is checked here. The shipment case is handled later in FormShow,
  // which locks the company again for a title with a shipment.
  Liga({DBEdit30, b_empresa}, replicacao);
}

// Everything goes off first and the exit button comes back last; in the other order the user could
// not leave the form by that button.
void TF_Titulo_Receber_Novo_Detalhe::DesabilitaControles() {
  HabilitaControles(this, false);
  B_Sair->SetEnabled(true);
}

// A title paid by card through the checkout has no boleto to make again:
// its boleto can still be seen and sent.
void TF_Titulo_Receber_Novo_Detalhe::TravaBoletoAutorizado() {
  // Without an authorisation code nothing is touched, so the panel keeps the state other rules
  // gave it. With one, the whole panel is switched off before the two permitted buttons are
  // switched back on.
  if (Titulo()->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->IsNull()) return;
  HabilitaControles(Panel_Boleto, false);
  AcoesBoleto->btnVisualizaBoleto->SetEnabled(true);
  AcoesBoleto->btnEnvia->SetEnabled(true);
}

// Walks the fields in screen order and stops at the first that can be used. If none qualifies, the
// focus stays where it was.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo() {
  for (TWinControl* c :
       {static_cast<TWinControl*>(DBEdit11), static_cast<TWinControl*>(DBEdit30),
        static_cast<TWinControl*>(DBEdit_Especie), static_cast<TWinControl*>(DBEdit_Numero),
        static_cast<TWinControl*>(DBEdit_Cliente), static_cast<TWinControl*>(DBEdit_Emitente),
        static_cast<TWinControl*>(DBEdit_Representante), static_cast<TWinControl*>(DBEdit_Empenho),
        static_cast<TWinControl*>(DBEdit15), static_cast<TWinControl*>(DBEdit_EspecieCobranca),
        static_cast<TWinControl*>(DBEdit_Banco), static_cast<TWinControl*>(DBEdit_Conta),
        static_cast<TWinControl*>(DBEdit_Indice), static_cast<TWinControl*>(DBEdit_Valor),
        static_cast<TWinControl*>(DBEdit_Multa), static_cast<TWinControl*>(DBEdit_Mora)}) {
    // A read-only edit can still take the focus, so CanFocus alone is not enough. For a control
    // that is not a TDBEdit the cast gives null and only CanFocus counts.
    auto* e = dynamic_cast<TDBEdit*>(c);
    if (c->CanFocus() && !(e && e->ReadOnly)) {
      FocaControle(c);
      return;
    }
  }
}

// Shows the approval button and panel only when the company requires approval of manual titles,
// the title is manual and the first origin option is selected. State "P" or an empty state offers
// "Enviar Aprovação"; "N", "A" and "R" offer "Retornar Edição".
void TF_Titulo_Receber_Novo_Detalhe::ConfiguraAprovacao() {
  // A change of the origin group can also lead here, so nothing is done until the form is showing;
  // FormShow calls this again near its end.
  if (!Showing()) return;
  TQuery* t = Titulo();
  const bool exige =
      Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
      ValorOuZero(Q_Parametros->FieldByName("obrig_aprov_receber_manuais")->Value()) == 1;
  const bool mostra = exige && ValorOuZero(ValorExibicao(t, "MANUAL")) == 1 &&
                      RuzaviDBRadioGroup1->ItemIndex() == 0;
  B_EnviarAprovacao->SetVisible(mostra);
  pnlSituacaoAprovacao->SetVisible(mostra);
  if (!mostra) return;
  PintaSituacaoAprovacao();
  const std::string situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  const bool pendente = situacao == "P" || situacao.empty();
  B_EnviarAprovacao->Caption = pendente ? "Enviar Aprovação" : "Retornar Edição";
  B_EnviarAprovacao->Hint =
      pendente ? "Enviar Título para Aprovação" : "Retornar Enviar Título Edição";
}

// An empty state is painted as "P", white on blue. The caption is reset before the state is
// tested, so a rejected title shown earlier does not leave "Reprovação" on the next one. Only
// yellow gets black text, as white would be hard to read on it.
void TF_Titulo_Receber_Novo_Detalhe::PintaSituacaoAprovacao() {
  std::string situacao = Titulo()->FieldByName("SITUACAO_APROVACAO")->AsString();
  if (situacao.empty()) situacao = "P";
  lblAprovacao->Caption = "Aprovação";
  TColor fundo = kPendente;
  TColor texto = clWhite;
  if (situacao == "N") {
    fundo = kAguardando;
    texto = clBlack;
  } else if (situacao == "A") {
    fundo = kAprovado;
  } else if (situacao == "R") {
    fundo = clRed;
    lblAprovacao->Caption = "Reprovação";
  }
  DBText_SituacaoAprovacao->Color = fundo;
  DBText_SituacaoAprovacao->Font.Color = texto;
}

// Prepares the whole detail for the current title. The order matters: queries open before the
// rules that read them, and later steps deliberately overwrite control states set by earlier ones.
// Moving a step can therefore open a field that a later rule was meant to lock.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject* Sender) {
  TQuery* t = Titulo();
  MainTable = t;
  // 1.
  PesquisarConta = false;
  // The same form can be shown again for another title, so values left from the previous showing
  // are cleared before anything reads them.
  mora = multa = 0;
  travaAprovacao = false;
  auto config = AbreQuery(kSqlConfiguracao);
  plano_contas_unificado =
      config->IsEmpty() ? 0 : static_cast<int>(ValorOuZero(config->Fields(0)->Value()));
  nUtilizaEmpresaLocal =
      config->IsEmpty() ? 0 : static_cast<int>(ValorOuZero(config->Fields(1)->Value()));
  lblEmpenho->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  // 2. and 3.
  Q_Documento->Close();
  Q_Documento->ParamByName("Sequencial").SetValue(ValorExibicao(t, "CHAVE"));
  Q_Documento->Open();
  // Opened this early because the date label, TravaEspecieCobranca and ConfiguraAprovacao read it,
  // and the last two treat a closed query as no rule at all.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(ValorExibicao(t, "CODIGO_EMPRESA"));
  Q_Parametros->Open();
  lblEmissao->Caption =
      !Q_Parametros->IsEmpty() &&
              ValorOuZero(Q_Parametros->FieldByName("codigo_especie_cobranca")->Value()) == 0
          ? "Movimento"
          : "Emissão";
  // 4.
  FirstTabField = DBEdit11;
  // Skipped when the form is shown only to print a boleto from the title screen; the same flag
  // also skips setting the focus further down.
  if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(Sender);
  // The origin's rule runs on the title as loaded, before the showing's
  // locks.
  AplicaOrigem(false);
  // 5. and 6.
  if (t->State() != dsInsert && plano_contas_unificado == 1)
    verifica_conta_contabil(ValorExibicao(t, "CODIGO_EMPENHO"));
  Panel8->SetVisible(!t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull());
  // 7.
  Q_Instrucao->Close();
  Q_Instrucao->Open();
  Q_Observacao->Close();
  Q_Observacao->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(ValorExibicao(t, "CHAVE"));
  Q_Observacao->Open();
  TabObservacoes->TabVisible = ValorOuZero(ValorConfiguracao("codigo_cooperativa")) > 0;
  // 8.
  auto cnpj = AbreQuery(kSqlCnpj, {{"cliente", ValorExibicao(t, "CODIGO_CLIENTE")}});
  // A customer that is not found clears the label, so the number of the title shown before does
  // not remain.
  Label_CNPJ->Caption = cnpj->IsEmpty() ? "" : cnpj->FieldByName("CGC")->AsString();
  // 9.
  PageControl1->SetActivePage(TabDocumento);
  if (!t->FieldByName("CODIGO_EMPENHO")->IsNull() && Editando()) DBEdit_EmpenhoExit(nullptr);
  // The field handlers are run as if the user had passed through the fields. Sender is null in
  // these calls, so the handlers must not depend on it.
  DBEdit_BancoEnter(nullptr);
  DBEdit_BancoExit(nullptr);
  DBEdit30Exit(nullptr);
  // 10.
  TabLucrosPerdas->TabVisible = (ValorOuZero(ValorConfiguracao("controla_lucro_perda")) == 1);
  // 11.
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  // HabilitaDesconto writes the state of the discount date in both directions, so this lock has to
  // come after it.
  TravaDataDesconto();
  // 12.
  AplicaRegrasEdicao();
  // 13.
  if (t->FieldByName("ORIGEM")->AsString() == "D" &&
      !t->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()) {
    auto q = AbreQuery(kSqlEspecieCobrancaExibicao,
                       {{"ID_ESPECIE_COBRANCA", ValorExibicao(t, "ID_ESPECIE_COBRANCA")}});
    // Collection type "CO" without a corresponding bank fixes the bank. This comes after
    // AplicaRegrasEdicao because that step may have opened the field.
    const bool trava = !q->IsEmpty() && q->FieldByName("tipo")->AsString() == "CO" &&
                       t->FieldByName("BANCO_CORRESPONDENTE")->IsNull();
    // In consult mode the rule may only lock; opening the bank is left to normal use. The currency
    // index follows the same pattern below.
    if (trava || !ModoConsulta()) {
      HabilitaCampo(DBEdit_Banco, !trava);
      b_banco->SetEnabled(!trava);
    }
  }
  // 14.
  gerou_parcela = gerou_abatimento_integral = 0;
  // 15.
  if (Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString()) != "METODO_C") {
    auto q =
        AbreQuery(kSqlNumeroEditavel, {{"sequencial_titulo_receber", ValorExibicao(t, "CHAVE")}});
    // Opens the number even if the origin rule has just locked it. A DATAFLEX record number is
    // enough by itself; without it the title needs both an integration date and origin "F".
    if (!q->IsEmpty() && !ModoConsulta() &&
        (!q->FieldByName("numero_recno_dataflex")->IsNull() ||
         (!q->FieldByName("data_integracao")->IsNull() &&
          q->FieldByName("origem")->AsString() == "F")))
      HabilitaCampo(DBEdit_Numero, true);
  }
  // 16.
  if (RuzaviDBRadioGroup1->ItemIndex() == 0) {
    auto q = AbreQuery(kSqlUtilizaEmitente);
    // For the first origin option this replaces what AplicaOrigem decided at loading: the
    // configuration must allow the emitter and the form must not be in consult mode.
    const bool emitente =
        !ModoConsulta() && !q->IsEmpty() && ValorOuZero(q->Fields(0)->Value()) != 0;
    HabilitaCampo(DBEdit_Emitente, emitente);
    b_emitente->SetEnabled(emitente);
  }
  // 17.
  const bool conta = ValorOuZero(ValorConfiguracao("conta_corrente_titulo_receber")) == 1;
  for (TControl* c :
       {static_cast<TControl*>(DBEdit_Conta), static_cast<TControl*>(b_conta_corrente),
        static_cast<TControl*>(DBText_Conta), static_cast<TControl*>(lblConta)})
    c->SetVisible(conta);
  // 19.
  DBEdit30Exit(nullptr);
  // The return detail, where a return touched the title's order.
  b_devolucao->SetVisible(static_cast<bool>(AbreDetalhesDevolucao));
  if (AbreDetalhesDevolucao) {
    auto q =
        AbreQuery(kSqlPedidoDevolvido, {{"SEQUENCIAL_TITULO_RECEBER", ValorExibicao(t, "CHAVE")}});
    // A title still being inserted keeps the button off whatever the count; a stored one needs at
    // least one order with returned items.
    b_devolucao->SetEnabled(t->State() != dsInsert && ValorOuZero(q->Fields(0)->Value()) > 0);
  }
  // 20.
  if (t->State() == dsEdit &&
      !AbreQuery(kSqlRessarcimento, {{"sequencial_titulo_receber", ValorExibicao(t, "CHAVE")}})
           ->IsEmpty()) {
    // A title in edit that has an advance or reimbursement row keeps its customer, overriding the
    // edit rules applied above.
    HabilitaCampo(DBEdit_Cliente, false);
    b_cliente->SetEnabled(false);
  }
  // 21.
  old_banco = ValorExibicao(t, "CODIGO_BANCO");
  old_conta = ValorExibicao(t, "SEQUENCIAL_CONTA_CORRENTE");
  // 22.
  const bool novoDiverso = t->FieldByName("ORIGEM")->AsString() != "F" && t->State() == dsInsert;
  // Only a new title whose origin is not "F" may switch origin, and only between options 0 and 1.
  // With four options, 2 and 3 stay disabled in every case.
  for (int i = 0; i < RuzaviDBRadioGroup1->Items.Count(); ++i)
    RuzaviDBRadioGroup1->SetItemEnabled(i, novoDiverso && i <= 1);
  // 23.
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
  if (!ImpressaoBoletoPelaTelaTituloReceber) FocaPrimeiroCampo();
  // The receipts, the borderô, the commissions and the cancelled
  // settlements are read at every showing.
  AbreHistorico();
  // 18., once the receipts are read: a title received in its currency
  // keeps it.
  ExibeMoedaTitulo(true);
  // Depends on AbreHistorico having run just before, since Q_Baixa tells whether anything was
  // received. One receipt is enough to lock the index; a button already disabled by an earlier
  // rule is left alone.
  if (b_indice->Enabled()) {
    const bool recebido = !Q_Baixa->IsEmpty();
    if (recebido || !ModoConsulta()) {
      HabilitaCampo(DBEdit_Indice, !recebido);
      b_indice->SetEnabled(!recebido);
    }
  }
  // 24.
  qryTituloReceberBoleto->Close();
  qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER")
      .SetValue(ValorExibicao(t, "CHAVE"));
  qryTituloReceberBoleto->Open();
  Q_ParametrosVenda->Close();
  Q_ParametrosVenda->ParamByName("codigo_empresa").SetValue(ValorExibicao(t, "CODIGO_EMPRESA"));
  Q_ParametrosVenda->Open();
  // 25.
  F_Acompanhamento_Titulo_Receber =
      make<TF_Acompanhamento_Titulo_Receber>(this, "F_Acompanhamento_Titulo_Receber");
  // 26.
  if (ValorOuZero(ValorExibicao(t, "SEQUENCIAL_ROMANEIO")) != 0) {
    // A title from a shipment takes its origin, customer and companies from it, so this undoes
    // whatever the steps above opened for those controls.
    for (int i = 0; i < RuzaviDBRadioGroup1->Items.Count(); ++i)
      RuzaviDBRadioGroup1->SetItemEnabled(i, false);
    Liga({DBEdit_Cliente, DBEdit11, DBEdit30}, false);
    for (TControl* b : {b_cliente, b_Local, b_empresa}) b->SetEnabled(false);
  }
  // 27.
  HabilitaDataEmissao();
  ConfiguraAprovacao();
  // 28.
  if (EmAprovacao()) {
    // Placed after the steps that open fields, so the approval lock has the last word on them. The
    // call also sets travaAprovacao, and the showing ends here.
    HabilitaCamposTitulo(false);
    return;
  }
  // 29.
  if (!(lista_ && lista_->ConsultaParametrosCobranca))
    TravaBoletoAutorizado();
  else
    DesabilitaControles();
}

void TF_Titulo_Receber_Novo_Detalhe::FormActivate(TObject* Sender) {
  TF_DetailGrid2::FormActivate(Sender);
  // The lock is repeated after the base activation, so it holds each time the form becomes active
  // and not only when it is shown.
  if (lista_ && lista_->ConsultaParametrosCobranca) DesabilitaControles();
}

void TF_Titulo_Receber_Novo_Detalhe::RuzaviDBRadioGroup1Change(TObject*) { AplicaOrigem(true); }

// Applies the selected origin option in two situations. With Escolhida true the user has just
// changed it, so fields are opened and data may be cleared; with false a title is being loaded,
// and only the origin document and the emitter are adjusted.
void TF_Titulo_Receber_Novo_Detalhe::AplicaOrigem(bool Escolhida) {
  const int indice = RuzaviDBRadioGroup1->ItemIndex();
  if (Escolhida) {
    ConfiguraAprovacao();
    Liga({DBEdit_Cliente, DBEdit_Empenho, DBEdit_Banco}, true);
    for (TControl* b : {b_cliente, b_empenho, b_banco}) b->SetEnabled(true);
    // Choosing option 1 drops the customer already filled in. A dataset field can be written only
    // while the record is being edited or inserted, hence the Editando test.
    if (indice == 1 && Editando()) Titulo()->FieldByName("CODIGO_CLIENTE")->SetValue(Variant());
  }
  lblDocumentoOrigem->SetVisible(indice == 2);
  DBText_DocumentoOrigem->SetVisible(indice == 2);
  // Options 1 and 2 open the emitter whatever the configuration says; the query is run only for
  // the others.
  bool emitente = indice == 1 || indice == 2;
  if (!emitente) {
    auto q = AbreQuery(kSqlUtilizaEmitente);
    emitente = !q->IsEmpty() && ValorOuZero(q->Fields(0)->Value()) != 0;
  }
  // A loaded title decides both ways, so that it never keeps the emitter of
  // the title shown before; in consult mode nothing is opened.
  if (!Escolhida && emitente && ModoConsulta()) return;
  Liga({DBEdit_Emitente, b_emitente}, emitente);
  if (!Escolhida) return;
  // The account follows the bank, which was opened above for a user's choice, so the account and
  // its button end up in the same state as the bank.
  HabilitaCampo(DBEdit_Conta, DBEdit_Banco->Enabled());
  b_conta_corrente->SetEnabled(DBEdit_Conta->Enabled());
}

void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  TQuery* t = Titulo();
  // The parent can dictate the size of an aligned panel, so the alignment is removed before the
  // height is set to 0. AbreConversao and AbreComissaoTransferida run after this, on a collapsed
  // panel.
  Pnl_ComissaoConversao->Align = alNone;
  Pnl_ComissaoConversao->Height = 0;
  if (aba == TabComentarios) {
    // Reopened on each visit to the tab, so the comments shown are those stored at that moment for
    // the current title.
    Q_Comentario->Close();
    Q_Comentario->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(ValorExibicao(t, "CHAVE"));
    Q_Comentario->Open();
  }
  if (aba == TabBoleto) HabilitaBotoesBoleto();
  if (aba == TabConversao) AbreConversao();
  if (aba == TabSerasa) AbreSerasa();
  if (aba == TabComissao) AbreComissaoTransferida();
  // "Negociação": the return check box is bound to the title's flag.
  AplicaRegrasDescontoLocal();
  // Has to follow HabilitaBotoesBoleto and the discount rules, which may switch controls on. With
  // ConsultaParametrosCobranca everything ends disabled except the exit button.
  if (!(lista_ && lista_->ConsultaParametrosCobranca))
    TravaBoletoAutorizado();
  else
    DesabilitaControles();
}

// One static hook shared by all instances of the detail. It receives the title's key and then the
// company code; while it is unset FormShow hides the return button.
std::function<void(double, double)> TF_Titulo_Receber_Novo_Detalhe::AbreDetalhesDevolucao;

void TF_Titulo_Receber_Novo_Detalhe::b_devolucaoClick(TObject*) {
  // Calling an empty std::function throws, so the hook is tested here as well as when the button
  // is shown.
  if (!AbreDetalhesDevolucao) return;
  TQuery* t = Titulo();
  AbreDetalhesDevolucao(ValorOuZero(ValorExibicao(t, "CHAVE")),
                        ValorOuZero(ValorExibicao(t, "CODIGO_EMPRESA")));
}

}  // namespace vorta
