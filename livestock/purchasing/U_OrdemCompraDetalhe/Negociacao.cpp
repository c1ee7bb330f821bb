// The negotiation header of the order: the buyer, the slaughter type and
// the party responsible for a slaughter for another owner, the slaughter
// destination with its signature-card requirement, who pays the freight,
// carcass or live weight, and the future-market negotiation; a new order
// from the detail, and the modification of an approved order.
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// Read by MostraAbaLotesPorPermissao, which looks at the first row's flag: exactly 1 shows the
// lots page, any other value hides it, and no row at all leaves the page alone.
const char* const kSqlPermissaoLotes = R"sql(
SELECT /*PRG# 3362*/ PERMISSAO_ORDEM_COMPRA_GADO
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME LIKE :USERNAME
)sql";

// Employees still at work, with an entity, by the typed words of the name.
const char* const kSqlPesquisaComprador = R"sql(
Select /*PRG #1754*/  f.nome "Nome", f.codigo_funcionario "Código"
  from vorta_rh.funcionario f, vorta_ven.v_entidade e
 where f.data_demissao is null
   and e.id_entidade = f.id_entidade
   and f.nome like :wordsearch
)sql";

// Turns an employee code into the name shown beside it and the entity whose active state
// DBEdit7Exit tests. No row means the code is unknown.
const char* const kSqlComprador = R"sql(
SELECT /*PRG# 3362*/ NOME, ID_ENTIDADE
  FROM VORTA_RH.FUNCIONARIO
 WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO
)sql";

// The entity code has to stay the first column: BTN_ResponsavelAbateClick stores what the search
// returns straight into CODIGO_RESPONSAVEL_ABATE.
const char* const kSqlPesquisaResponsavel = R"sql(
Select /*PRG# 3362*/ e.codigo_entidade "Entidade", e.nome "Nome", e.CPF_CNPJ
  from vorta_ven.entidade e
 where e.ativa = 1
)sql";

// SIGLA comes first because b_destino_abateClick stores the search result as the destination's
// SIGLA. NVL makes a null ATIVO count as active: null becomes 1 and is listed, 0 is left out.
const char* const kSqlPesquisaDestino = R"sql(
SELECT /*PRG# 3362*/ SIGLA "Sigla", DESCRICAO "Descrição"
  FROM VORTA_PEC.DESTINO_ABATE
 WHERE TIPO_DESTINO = 'P'
   AND NVL(ATIVO, 1) = 1
)sql";

// Keeps the same TIPO_DESTINO and ATIVO conditions as the search above, so a destination picked
// there is found again here. If one filter changes, the other must follow, or the search would
// offer entries that the exit handler then rejects.
const char* const kSqlDestino = R"sql(
SELECT /*PRG# 3362*/ SIGLA, RASTREADO, DESCRICAO, ID_DESTINO_ABATE, EXIGE_CONFERENCIA_ASSINATURA
  FROM VORTA_PEC.DESTINO_ABATE
 WHERE SIGLA = :SIGLA
   AND TIPO_DESTINO = 'P'
   AND NVL(ATIVO, 1) = 1
)sql";

// The rancher's signature cards, the newest first.
const char* const kSqlCartaoAssinatura = R"sql(
SELECT /*PRG# 3362*/ PA.DATA_VIGENCIA, PA.CARTAO_ASSINATURA_NOME, PA.CARTAO_ASSINATURA_ARQUIVO,
       PA.ID_PECUARISTA, P.ID_ENTIDADE
  FROM VORTA_PEC.PECUARISTA_ASSINATURA PA, VORTA_PEC.PECUARISTA P
 WHERE PA.ID_PECUARISTA = P.ID_PECUARISTA
   AND P.ID_ENTIDADE = :ID_ENTIDADE_PROPRIETARIO
 ORDER BY PA.DATA_INCLUSAO DESC
)sql";

// COUNT(*) without grouping returns one row even when nothing matches, so the caller can read
// QUANTIDADE without testing for an empty result.
const char* const kSqlRecebimentos = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.RECEBIMENTO_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// An anonymous PL/SQL block rather than a query, hence run through ExecutaSQL. The bind name must
// match the key passed in btnModificarClick.
const char* const kSqlGeraLogModificacao = R"sql(
Begin
  vorta_pec.pkg_ordem_compra_gado.gera_log_modificao_oc(:id_ordem_compra_gado);
End;
)sql";

// A count of 0 covers both an unknown user name and an employee whose flag is not 1, so one test
// in AutorizaModificacao handles both.
const char* const kSqlAlteraValorNegociado = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = :USERNAME
   AND ALTERAR_VALOR_NEGOCIADO = 1
)sql";

// The colours of the future-market situation: accepted, refused, pending.
constexpr TColor kAceita = 7978398;
// Used when SITUACAO_NEGOCIACAO_M_FUTURO is "R"; "A" takes the colour above.
constexpr TColor kRecusada = 7762365;
// Also the fallback: a situation that is neither "A" nor "R", an empty one included, gets this
// colour.
constexpr TColor kPendente = 9696511;
// The signature card's panel when the card is attached.
constexpr TColor kCartaoAnexado = 47360;

// Display texts take nothing typed: edits that are no tab stop stay
// read-only when a whole container is opened for editing.
void TravaTextos(TWinControl* Container) {
  // Walks the whole control tree depth first, so edits nested in pages and panels are reached as
  // well. It sets ReadOnly but does not reset it, so it has to run after the call that opens the
  // container, not before.
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl* c = Container->Controls(i);
    if (auto* w = dynamic_cast<TWinControl*>(c)) TravaTextos(w);
    if (auto* e = dynamic_cast<TDBEdit*>(c); e && !e->TabStop) e->ReadOnly = true;
  }
}

}  // namespace

// Completes the negotiation header: creates the destination controls, the signature-card panel and
// the card query, and ties the events to the handlers below. The controls made here are used
// without null tests by VerificaCartaoAssinatura and DBEdt_ProcedenciaExit, so this must run
// before either of them can be called.
void TF_OrdemCompraDetalhe::MontaCabecalhoNegociacao() {
  TDataSource* oc = DS_OrdemCompra;
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
  LigaF3(DBEdit7, SpeedButton14);

  cxDBRadioGroup1->OnClick = [this](TObject* s) { cxDBRadioGroup1Click(s); };
  DBEDT_ResponsavelAbate->OnExit = [this](TObject* s) { DBEDT_ResponsavelAbateExit(s); };
  BTN_ResponsavelAbate->OnClick = [this](TObject* s) { BTN_ResponsavelAbateClick(s); };

  Rotulo(this, "lblProcedencia", TabGeral, "Procedência");
  // The edit is bound to SIGLA of the order, so the field and the typed text are two views of one
  // value; the exit handler looks up the text and writes the other destination fields.
  DBEdt_Procedencia = CampoDB(this, "DBEdt_Procedencia", TabGeral, oc, "SIGLA");
  DBEdt_Procedencia->OnExit = [this](TObject* s) { DBEdt_ProcedenciaExit(s); };
  b_destino_abate = Botao(this, "b_destino_abate", TabGeral, "", "Pesquisa Procedência");
  b_destino_abate->OnClick = [this](TObject* s) { b_destino_abateClick(s); };
  LigaF3(DBEdt_Procedencia, b_destino_abate);
  DBTProcedencia = TextoDB(this, "DBTProcedencia", TabGeral, oc, "DESCRICAO_DESTINO_ABATE");
  DBCheckRastreado->Hint = "Preenchido automaticamente conforme Procedência";
  DBCheckRastreado->ShowHint = true;

  // The panel comes before its label because the label is created inside it. Both stay hidden
  // until VerificaCartaoAssinatura finds a destination that requires the card.
  pnlCartaoAssinatura = Painel(this, "pnlCartaoAssinatura", TabGeral);
  lblCartaoAssinatura = Rotulo(this, "lblCartaoAssinatura", pnlCartaoAssinatura, "");
  pnlCartaoAssinatura->SetVisible(false);
  bVisualizarCartaoAssinatura = Botao(this, "bVisualizarCartaoAssinatura", ToolBar1,
                                      "&Cartão Assinatura", "Visualizar Cartão de Assinatura");
  bVisualizarCartaoAssinatura->OnClick = [this](TObject* s) {
    bVisualizarCartaoAssinaturaClick(s);
  };
  // Starts hidden, since the view button is offered only once a card in force has been found.
  bVisualizarCartaoAssinatura->SetVisible(false);
  // Only created here with its SQL; VerificaCartaoAssinatura sets the parameter and opens it. It
  // is kept as a member because VisualizaCartaoAssinatura later reads the name and the file from
  // the same open result.
  Q_PecuaristaCartaoAssinatura =
      QueryDaTela(this, "Q_PecuaristaCartaoAssinatura", kSqlCartaoAssinatura);

  RuzaviDBRadioGroup1->OnClick = [this](TObject* s) { RuzaviDBRadioGroup1Click(s); };
  cxDBRadioGroupNegociacao->OnClick = [this](TObject* s) { cxDBRadioGroupNegociacaoClick(s); };
  ckbNegociacaoMercadoFuturo->OnClick = [this](TObject* s) { ckbNegociacaoMercadoFuturoClick(s); };
  btnModificar->SetVisible(true);
  btnModificar->OnClick = [this](TObject* s) { btnModificarClick(s); };
}

void TF_OrdemCompraDetalhe::MostraAbaLotesPorPermissao() {
  // Asked anew from the database at each call, for the current user.
  auto permissao = AbreQuery(kSqlPermissaoLotes, {{"USERNAME", Variant(UsuarioAtual())}});
  // A clerk who is no employee keeps the page as it was.
  if (!permissao->IsEmpty())
    TabSheet12->TabVisible =
        ValorOuZero(permissao->FieldByName("PERMISSAO_ORDEM_COMPRA_GADO")->Value()) == 1;
}

// ---- a new order -------------------------------------------------------------

void TF_OrdemCompraDetalhe::B_NovoClick(TObject* Sender) {
  // The base class starts the new record first; the steps below read and set up the order's fields
  // and so depend on it.
  TF_DetailGrid5::B_NovoClick(Sender);
  MostraAbaLotesPorPermissao();
  liberaDadosNegociacao(true);
  PageControl2->SetActivePage(TabSheet2);
  // Opens every control on the form at once; the next call then locks the display texts again.
  // Swapping the two would risk leaving those texts open to typing.
  HabilitaControles(this, true);
  TravaTextos(this);
  AtivaBotoes(MainTable);
  for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit7, DBEdit1, DBEdit2,
                                                            DBEDT_ResponsavelAbate, DBEdit3})
    c->SetEnabled(true);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Called by hand so that the carrier edit and its search button match the freight option of the
  // new record. It follows HabilitaControles because that call treats the whole form alike and
  // knows nothing of the freight choice.
  RuzaviDBRadioGroup1Click(RuzaviDBRadioGroup1);

  // Each of these queries is closed and opened again so that it drops the rows of the order shown
  // before. The parameter is set in between, as a result that is already open does not follow a
  // changed parameter.
  Q_Tipo_Entidade->Close();
  Q_Tipo_Entidade->Open();
  Q_Forma_Pagamento->Close();
  Q_Forma_Pagamento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_Forma_Pagamento->Open();
  // Both species queries take the same order number, so one loop serves them.
  for (TQuery* especies : {Q_EspecieGado, Q_EspecieGadoPauta}) {
    especies->Close();
    especies->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
    especies->Open();
  }
  Q_Parametros->Close();
  // The parameters belong to the company of the order, not to the order itself.
  // HabilitaDadosCadastrais reads APROVACAO_ORDEM_COMPRA from this result.
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(CampoOrdem("Empresa")->Value());
  Q_Parametros->Open();
  Q_ContratoVenda->Close();
  Q_ContratoVenda->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_ContratoVenda->Open();
  AtivaQuery();
  DBGrid14->ReadOnly = false;
}

// ---- the modification of an approved order ------------------------------------

bool TF_OrdemCompraDetalhe::AutorizaModificacao() {
  // The settlement test comes before the login, so nobody is asked for a password for an order
  // that cannot be modified anyway.
  if (ExisteAcerto())
    Recusa("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!");
  // The purchasing supervisor proves himself with his password first.
  if (!LoginOrdemCompra()) Abort();
  // Read after the login, not before it, so the right is checked for the user who is current once
  // LoginOrdemCompra has succeeded.
  auto direito = AbreQuery(kSqlAlteraValorNegociado, {{"USERNAME", Variant(UsuarioAtual())}});
  if (ValorOuZero(direito->FieldByName("QUANTIDADE")->Value()) == 0)
    Recusa(
        "Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.");
  return true;
}

void TF_OrdemCompraDetalhe::btnModificarClick(TObject*) {
  // A single receipt is enough to block the modification. This is tested first and ends with a
  // plain return, before any login and before anything is written.
  auto recebimentos = AbreQuery(kSqlRecebimentos, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
  if (ValorOuZero(recebimentos->FieldByName("QUANTIDADE")->Value()) > 0) {
    Application().MessageBox(
        "Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!",
        Caption, MB_OK | MB_ICONERROR);
    return;
  }
  // Stands outside the try block on purpose of flow: Abort raises an exception, and inside the
  // block a cancelled login would be reported as a failure to open the order.
  AutorizaModificacao();
  // What the package did stays when a later step fails: the clerk is told
  // and the screen goes on.
  try {
    // The package runs before the order is put into edit mode, because ID_MODIFICA_OC is read back
    // from the table right afterwards and should show what the package left there.
    ExecutaSQL(kSqlGeraLogModificacao, {{"id_ordem_compra_gado", NumeroOrdem()}});
    EditaOrdem();
    CampoOrdem("ID_MODIFICA_OC")
        ->SetValue(BuscaValorCampo("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_MODIFICA_OC",
                                   "ID_ORDEM_COMPRA_GADO", NumeroOrdem()));
    // Only an approved order goes back to closed, with a new closing date and user. An order in
    // another situation keeps its own, yet is still in edit mode with the refreshed
    // ID_MODIFICA_OC.
    if (CampoOrdem("Situação")->AsString() == "AP") {
      CampoOrdem("Situação")->SetAsString("FE");
      CampoOrdem("Descrição Situação")->SetAsString("Fechada");
      // DateOf drops the time, so a server time of 14:35 is stored as midnight of that day. The
      // server's clock is used, so a workstation with a wrong date does not affect the closing
      // date.
      CampoOrdem("DATA_FECHAMENTO")->SetAsDateTime(DateOf(DataHoraServidor()));
      CampoOrdem("USUARIO_FECHAMENTO")->SetAsString(UsuarioAtual());
      Lista()->InsereLog("CA", ValorOuZero(NumeroOrdem()));
      // Repeated after the situation has changed, so that the buttons are set from the new one.
      AtivaBotoes(MainTable);
    }
  } catch (const Exception&) {
    MessageDlg("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação.", mtError,
               {mbOK});
  }
}

// ---- the buyer -------------------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton14Click(TObject*) {
  // The select lists the name first and the code second. The 2 goes with that order, as the result
  // is stored as the employee code.
  const Variant codigo = PesquisaPalavra(kSqlPesquisaComprador, 2);
  if (codigo.IsNull()) return;
  EditaOrdem();
  CampoOrdem("Código Funcionário")->SetValue(codigo);
  // Setting the field from code does not make the edit lose focus, so the exit handler is called
  // directly to fetch the name and run its checks. The other two search buttons below do the same.
  DBEdit7Exit(DBEdit7);
}

void TF_OrdemCompraDetalhe::DBEdit7Exit(TObject*) {
  if (!EmEdicao()) return;
  const Variant codigo = CampoOrdem("Código Funcionário")->Value();
  // A missing code and a code of 0 both mean that no buyer was chosen: the name is emptied and no
  // message appears.
  if (codigo.IsNull() || ValorOuZero(codigo) == 0) {
    CampoOrdem("Comprador Ordem Compra")->SetAsString("");
    return;
  }
  auto comprador = AbreQuery(kSqlComprador, {{"CODIGO_FUNCIONARIO", codigo}});
  if (comprador->IsEmpty()) {
    MessageDlg("O Código selecionado não é um Funcionário Comprador válido! ", mtInformation,
               {mbOK});
    // The rejected code is removed as well as the name, so the order cannot keep a code that
    // matches no employee.
    CampoOrdem("Código Funcionário")->Clear();
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    CampoOrdem("Comprador Ordem Compra")->Clear();
    return;
  }
  CampoOrdem("Comprador Ordem Compra")->SetValue(comprador->FieldByName("NOME")->Value());
  if (EntidadeAtiva(comprador->FieldByName("ID_ENTIDADE")->Value()) == 0)
    Recusa(
        "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, DBEdit7);
}

// ---- the slaughter type and its responsible ------------------------------------

void TF_OrdemCompraDetalhe::cxDBRadioGroup1Click(TObject*) {
  if (!EmEdicao()) return;
  // Item 1 gives "T"; every other index gives "P", including -1 when no option is selected.
  CampoOrdem("TIPO_ABATE")->SetAsString(cxDBRadioGroup1->ItemIndex() == 1 ? "T" : "P");
  const std::string tipo = CampoOrdem("TIPO_ABATE")->AsString();
  // Done for a new record only; on an existing order a click changes the type and the panel but
  // does not go through this call.
  if (MainTable->State() == dsInsert) AtivaResponsavelAbate(tipo);
  PNL_ResponsavelAbate->SetVisible(tipo == "T");
  if (!validarOCTerceiro())
    Recusa(
        "É Necessário Cadastrar um Almoxarifado do Tipo \"Estoque de Terceiro\" para o "
        "Pecuarista " +
        CampoOrdem("Código Pecuarista")->AsString() + " - " + CampoOrdem("Pecuarista")->AsString());
}

void TF_OrdemCompraDetalhe::BTN_ResponsavelAbateClick(TObject*) {
  // Focus moves to the edit before the search opens, so the cursor is there afterwards, whether or
  // not something was chosen.
  if (DBEDT_ResponsavelAbate->CanFocus()) DBEDT_ResponsavelAbate->SetFocus();
  const Variant codigo = Pesquisa(kSqlPesquisaResponsavel);
  if (codigo.IsNull()) return;
  EditaOrdem();
  CampoOrdem("CODIGO_RESPONSAVEL_ABATE")->SetValue(codigo);
  DBEDT_ResponsavelAbateExit(DBEDT_ResponsavelAbate);
}

void TF_OrdemCompraDetalhe::DBEDT_ResponsavelAbateExit(TObject*) {
  EditaOrdem();
  // Trimmed, so a text of blanks counts as empty and clears the responsible without a message.
  if (Trim(DBEDT_ResponsavelAbate->Text()).empty()) {
    CampoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE")->Clear();
    CampoOrdem("RESPONSAVEL_ABATE")->Clear();
    return;
  }
  const Variant codigo = CampoOrdem("CODIGO_RESPONSAVEL_ABATE")->Value();
  if (!codigo.IsNull()) {
    // AtivaEntidade has to come first: the entity id is taken from Q_Entidade on the next line.
    AtivaEntidade(codigo);
    CampoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE")
        ->SetValue(Q_Entidade->FieldByName("ID_ENTIDADE")->Value());
  }
  // Null and 0 both count as not found. Name and code are cleared before the refusal, so the
  // unusable code does not stay on the order.
  if (ValorOuZero(CampoOrdem("ID_ENTIDADE_RESPONSAVEL_ABATE")->Value()) == 0) {
    CampoOrdem("RESPONSAVEL_ABATE")->Clear();
    CampoOrdem("CODIGO_RESPONSAVEL_ABATE")->Clear();
    Recusa("Responsável não encontrado, ou não cadastrado", mtWarning, DBEDT_ResponsavelAbate);
  }
  if (EntidadeAtiva(CampoOrdem("ID_ENTIDADE_PROPRIETARIO")->Value()) == 0)
    Recusa(
        "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError);
  // The name is looked up by code and written last, after the checks have passed.
  CampoOrdem("RESPONSAVEL_ABATE")
      ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE",
                                 CampoOrdem("CODIGO_RESPONSAVEL_ABATE")->Value()));
}

// ---- the slaughter destination and the signature card --------------------------

void TF_OrdemCompraDetalhe::b_destino_abateClick(TObject*) {
  if (DBEdt_Procedencia->CanFocus()) DBEdt_Procedencia->SetFocus();
  const Variant sigla = Pesquisa(kSqlPesquisaDestino);
  if (sigla.IsNull()) return;
  // The order must be in edit mode before SIGLA is written, and the exit handler called below
  // looks up the destination only in that mode.
  EditaOrdem();
  CampoOrdem("SIGLA")->SetValue(sigla);
  DBEdt_ProcedenciaExit(DBEdt_Procedencia);
}

void TF_OrdemCompraDetalhe::DBEdt_ProcedenciaExit(TObject*) {
  // An order that is only looked at keeps its destination.
  if (!EmEdicao()) {
    // Even without editing, the card panel is refreshed, so a viewed order still shows whether the
    // card is there.
    VerificaCartaoAssinatura();
    return;
  }
  if (DBEdt_Procedencia->Text().empty()) {
    for (const char* campo :
         {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO_DESTINO_ABATE", "EXIGE_CONFERENCIA_ASSINATURA"})
      CampoOrdem(campo)->Clear();
  } else {
    // The typed text is compared as it stands, without trimming or a change of case, so it must
    // match the stored SIGLA exactly.
    auto destino = AbreQuery(kSqlDestino, {{"SIGLA", Variant(DBEdt_Procedencia->Text())}});
    if (!destino->IsEmpty()) {
      // The destination decides whether the order is RASTREADO; the value is copied onto the
      // order, and later changes to the destination do not reach it until this lookup runs again.
      CampoOrdem("RASTREADO")->SetValue(destino->FieldByName("RASTREADO")->Value());
      CampoOrdem("DESCRICAO_DESTINO_ABATE")->SetValue(destino->FieldByName("DESCRICAO")->Value());
      CampoOrdem("ID_DESTINO_ABATE")->SetValue(destino->FieldByName("ID_DESTINO_ABATE")->Value());
      CampoOrdem("EXIGE_CONFERENCIA_ASSINATURA")
          ->SetValue(destino->FieldByName("EXIGE_CONFERENCIA_ASSINATURA")->Value());
    } else {
      CampoOrdem("DESCRICAO_DESTINO_ABATE")->Clear();
      MessageDlg("Sigla não cadastrada ou inativa!!", mtWarning, {mbOK});
      if (DBEdt_Procedencia->CanFocus()) DBEdt_Procedencia->SetFocus();
      DBEdt_Procedencia->SetText("");
      // With the requirement set to 0, the check at the end hides the card panel that an earlier
      // destination may have shown.
      CampoOrdem("EXIGE_CONFERENCIA_ASSINATURA")->SetAsFloat(0);
    }
  }
  // Comes last because it reads EXIGE_CONFERENCIA_ASSINATURA, which the branches above have just
  // written.
  VerificaCartaoAssinatura();
}

void TF_OrdemCompraDetalhe::VerificaCartaoAssinatura() {
  // Hidden first, so that every way out except the last branch leaves the button hidden.
  bVisualizarCartaoAssinatura->SetVisible(false);
  // Only 1 makes the card a requirement; null is taken as 0, so an order without a destination
  // shows no panel.
  const bool exige = ValorOuZero(CampoOrdem("EXIGE_CONFERENCIA_ASSINATURA")->Value()) == 1;
  pnlCartaoAssinatura->SetVisible(exige);
  const Variant pecuarista = CampoOrdem("ID_PECUARISTA")->Value();
  if (pecuarista.IsNull() || !exige) return;
  Q_PecuaristaCartaoAssinatura->Close();
  Q_PecuaristaCartaoAssinatura->ParamByName("ID_ENTIDADE_PROPRIETARIO").SetValue(pecuarista);
  Q_PecuaristaCartaoAssinatura->Open();
  // The query sorts by DATA_INCLUSAO descending and only the first row is looked at. With cards
  // added in March and in May, the May card alone decides the message.
  if (Q_PecuaristaCartaoAssinatura->IsEmpty()) {
    pnlCartaoAssinatura->Color = clRed;
    lblCartaoAssinatura->Caption = "Cartão de Assinatura não Anexado no Cadastro de Pecuarista";
  } else if (TField* vigencia = Q_PecuaristaCartaoAssinatura->FieldByName("DATA_VIGENCIA");
             !vigencia->IsNull()) {
    pnlCartaoAssinatura->Color = clRed;
    lblCartaoAssinatura->Caption = "Cartão de Assinatura Expirado em " + vigencia->AsString();
  } else {
    // Reached only when the newest card has no DATA_VIGENCIA; a filled one has already led to the
    // expired message.
    pnlCartaoAssinatura->Color = kCartaoAnexado;
    lblCartaoAssinatura->Caption = "Cartão de Assinatura Anexado";
    // On the tool bar right after the leave button.
    B_Sair->SetParent(nullptr);
    bVisualizarCartaoAssinatura->SetParent(nullptr);
    // Both buttons were taken off the bar before either goes back, because the order of adding
    // them decides their places: first B_Sair, then the card button.
    B_Sair->SetParent(ToolBar1);
    bVisualizarCartaoAssinatura->SetParent(ToolBar1);
    bVisualizarCartaoAssinatura->SetVisible(true);
  }
}

void TF_OrdemCompraDetalhe::bVisualizarCartaoAssinaturaClick(TObject*) {
  VisualizaCartaoAssinatura();
}

// The card goes into a folder of the session's own and opens in the
// desktop's program.
void TF_OrdemCompraDetalhe::VisualizaCartaoAssinatura() {
  TQuery* cartao = Q_PecuaristaCartaoAssinatura;
  // Active is tested before IsEmpty, so a query that was never opened ends in the message below
  // and its fields are not touched.
  const std::string nome = cartao->Active() && !cartao->IsEmpty()
                               ? cartao->FieldByName("CARTAO_ASSINATURA_NOME")->AsString()
                               : std::string();
  if (nome.empty()) {
    MessageDlg("Cartão de Assinatura não Anexado! Verifique.", mtInformation, {mbOK});
    return;
  }
  // The message of any failure in here, the folder error included, gets the common prefix and is
  // thrown again. Unlike in btnModificarClick, the caller sees the exception.
  try {
    const std::string pasta = Folders::TempFolder() + "CORVELLA";
    if (!DirectoryExists(pasta) && !ForceDirectories(pasta))
      throw Exception("Não foi possível criar a pasta " + pasta);
    const std::string arquivo = PathInside(pasta, nome, true);
    // The bytes come from the query's current row, the same one that supplied the name, so the
    // query must not be moved or reopened in between.
    WriteFileBytes(arquivo, cartao->FieldByName("CARTAO_ASSINATURA_ARQUIVO")->AsBytes());
    AbreArquivo(arquivo);
  } catch (const Exception& e) {
    throw Exception("Erro ao Carregar o Cartão de Assinatura!" + e.Message());
  }
}

// ---- freight, negotiation and the future market --------------------------------

void TF_OrdemCompraDetalhe::RuzaviDBRadioGroup1Click(TObject*) {
  // Every index but 0 counts as the producer paying, -1 for no selection included. The carrier can
  // therefore be typed or searched only with the first option.
  const bool produtor = RuzaviDBRadioGroup1->ItemIndex() != 0;
  DBEdit6->ReadOnly = produtor;
  DBEdit6->Color = produtor ? clBtnFace : clWindow;
  b_transportadora->SetEnabled(!produtor);
  // The carrier's code and name are dropped together once they no longer apply. Only filled fields
  // are cleared, so a click does not write to fields that are already empty; outside edit mode
  // nothing on the order changes.
  if (produtor && EmEdicao())
    for (const char* campo : {"Código Transportadora", "Razão Social Transportadora"})
      if (!CampoOrdem(campo)->IsNull()) CampoOrdem(campo)->Clear();
}

void TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick(TObject*) {
  // The live-weight page appears for item 1 only; switching back hides the page without clearing
  // what was entered on it.
  TabSheetPesoVivo->TabVisible = cxDBRadioGroupNegociacao->ItemIndex() == 1;
}

void TF_OrdemCompraDetalhe::ckbNegociacaoMercadoFuturoClick(TObject*) {
  HabilitaNegociacaoMercadoFuturo(ckbNegociacaoMercadoFuturo->Checked());
}

void TF_OrdemCompraDetalhe::HabilitaNegociacaoMercadoFuturo(bool AHabilitar) {
  const char* const campos[] = {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO",
                                "DESCR_SIT_NEGOCIACAO_M_FUTURO", "JUSTIFICA_RECUSA_NEGOCIACAO"};
  txtDescricaoSituacaoMercadoFuturo->SetVisible(AHabilitar);
  edtJustificativaMercadoFuturo->SetVisible(AHabilitar);
  // Unticking takes back the whole negotiation: the situation, its description, the answer and the
  // justification. An order that is only viewed just has the two controls hidden.
  if (!AHabilitar) {
    if (EmEdicao())
      for (const char* campo : campos)
        if (!CampoOrdem(campo)->IsNull()) CampoOrdem(campo)->Clear();
    return;
  }
  // A negotiation starts pending; its answer is recorded elsewhere.
  if (EmEdicao() && CampoOrdem("SITUACAO_NEGOCIACAO_M_FUTURO")->IsNull()) {
    // Runs only while the situation is null, so calling this again on an order with situation "A"
    // or "R" does not reset it to pending.
    CampoOrdem("SITUACAO_NEGOCIACAO_M_FUTURO")->SetAsString("P");
    CampoOrdem("DESCR_SIT_NEGOCIACAO_M_FUTURO")->SetAsString("Pendente");
    CampoOrdem("RESPOSTA_NEGOCIACAO_M_FUTURO")->Clear();
    CampoOrdem("JUSTIFICA_RECUSA_NEGOCIACAO")->Clear();
  }
  // The justification is shown but not typed here. It is locked at each call, as HabilitaControles
  // may have opened it.
  edtJustificativaMercadoFuturo->ReadOnly = true;
  // Read after the default above, so a newly ticked order already has "P" here and gets the
  // pending colour.
  const std::string situacao = CampoOrdem("SITUACAO_NEGOCIACAO_M_FUTURO")->AsString();
  txtDescricaoSituacaoMercadoFuturo->Color = situacao == "A"   ? kAceita
                                             : situacao == "R" ? kRecusada
                                                               : kPendente;
}

void TF_OrdemCompraDetalhe::HabilitaDadosCadastrais(bool habilita) {
  // Unless the company's parameter is exactly 1 the call does nothing in either direction: the
  // controls keep their state whether habilita is true or false. Q_Parametros must already hold
  // the row of the order's company.
  if (NumeroCampo(Q_Parametros, "APROVACAO_ORDEM_COMPRA") != 1) return;
  for (TControl* c : std::initializer_list<TControl*>{DBEdit1, DBEdit2, DBEdit3, SpeedButton12,
                                                      SpeedButton9, SpeedButton10,
                                                      DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
    c->SetEnabled(habilita);
}

}  // namespace vorta
