// The order's delivery address (the client's main address or one of its
// delivery addresses, on "&Entrega"), the port an export order leaves from
// ("E&xportação") and the client of a remittance note on account and order
// ("Remessa por Conta e Ordem").
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// The client with its delivery addresses (all of them with
// :SEQUENCIAL_LOCAL_ENTREGA 0, else that one); the delivery address's texts
// only while the box asks for another address (:LOCAL_ENTREGA 1).
constexpr const char* kSqlLocalEntrega = R"sql(
SELECT /*PRG#270*/
       DECODE(C.ENDERECO, NULL, NULL, 'Endereço: ' || C.ENDERECO || ', ' || C.NUMERO) ENDERECO_CLIENTE,
       DECODE(C.BAIRRO, NULL, NULL, 'Bairro: ' || C.BAIRRO) BAIRRO_CLIENTE,
       DECODE(C.CIDADE, NULL, NULL, 'Cidade: ' || C.CIDADE) CIDADE_CLIENTE,
       DECODE(C.CEP, NULL, NULL, 'Cep: ' || C.CEP) CEP_CLIENTE,
       DECODE(C.UF, NULL, NULL, 'UF: ' || C.UF) UF_CLIENTE,
       L.SEQUENCIAL_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL,
              DECODE(L.ENDERECO, NULL, NULL, 'Endereço: ' || L.ENDERECO || ', ' || L.NUMERO))
         ENDERECO_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.BAIRRO, NULL, NULL, 'Bairro: ' || L.BAIRRO))
         BAIRRO_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.CIDADE, NULL, NULL, 'Cidade: ' || L.CIDADE))
         CIDADE_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.CEP, NULL, NULL, 'Cep: ' || L.CEP))
         CEP_LOCAL_ENTREGA,
       DECODE(:LOCAL_ENTREGA, 0, NULL, DECODE(L.UF, NULL, NULL, 'UF: ' || L.UF)) UF_LOCAL_ENTREGA,
       VORTA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(:CODIGO_CLIENTE, :SEQUENCIAL_LOCAL_ENTREGA)
         DESCRICAO_LOCAL_ENTREGA
  FROM VORTA_FIN.CLIENTE C, VORTA_FIN.LOCAL_ENTREGA L
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND L.CODIGO_CLIENTE (+) = C.CODIGO_CLIENTE
   AND (:SEQUENCIAL_LOCAL_ENTREGA = 0 OR L.SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA)
 ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA
)sql";

// The client's delivery addresses, for the search (:CODIGO_CLIENTE written in).
constexpr const char* kSqlPesquisaLocalEntrega = R"sql(
SELECT SEQUENCIAL_LOCAL_ENTREGA "Local", ENDERECO "Endereço", NUMERO "Número",
       BAIRRO "Bairro", CIDADE "Cidade"
  FROM VORTA_FIN.LOCAL_ENTREGA
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// Clients linked to a representative; to the order's (:CODIGO_REPRESENTANTE
// written in, 0 for any) with a live link.
constexpr const char* kSqlPesquisaClienteRemessa = R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE E.ID_ENTIDADE = C.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND (:CODIGO_REPRESENTANTE = 0
        OR (CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
            AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL))
)sql";

// The remittance client with a live link to the order's representative.
constexpr const char* kSqlClienteRemessa = R"sql(
SELECT E.NOME
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND E.ID_ENTIDADE = C.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
)sql";

// The ports, for the search (which orders them by "Descrição").
constexpr const char* kSqlPesquisaPorto = R"sql(
SELECT SEQUENCIAL_PORTO "Código", DESCRICAO "Descrição", UF "UF"
  FROM VORTA_VEN.PORTO
)sql";

// Holds one row per port code; a code without a row leaves DBEdit14Exit with an empty description.
constexpr const char* kSqlDescricaoPorto = R"sql(
SELECT DESCRICAO FROM VORTA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO
)sql";

// The order's re-deliveries: the bulletins that sent it back, with the
// romaneio each delivery went on and whether it was invoiced.
constexpr const char* kSqlHistoricoReentrega = R"sql(
SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, C.SEQUENCIAL_ROMANEIO_REENTREGA, C.SITUACAO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS C
 WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND B.OPERACAO = 'R'
   AND C.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
 ORDER BY B.DATA, C.SEQUENCIAL_ROMANEIO_REENTREGA
)sql";

}  // namespace

// Starts from the plain state, with tabLocal in front and the history tab hidden, and brings the
// tab back when the order has REENTREGA 1 and the query returns rows. An order without the flag
// leaves before the query runs.
void TF_DigitacaoPedidoDetalhe::MostraHistoricoReentrega() {
  // The front page is changed before the history tab is hidden, so the page control is not left
  // standing on a hidden page.
  pgcEntrega->SetActivePage(tabLocal);
  tabHistoricoReentrega->TabVisible = false;
  TDataSet* p = MainTable;
  if (!p || ValorOuZero(p->FieldByName("REENTREGA")->Value()) != 1) return;
  // Closing first makes the query run again, and its BeforeOpen then binds the number of the order
  // now in MainTable instead of keeping the rows of the previous one.
  Q_HistoricoReentrega->Close();
  Q_HistoricoReentrega->Open();
  const bool historico = !Q_HistoricoReentrega->IsEmpty();
  tabHistoricoReentrega->TabVisible = historico;
  cxGridHistoricoReentrega->SetEnabled(historico);
}

// Builds the controls at run time and wires their events. The tabs, the two check boxes, DBEdit14
// and DBEdit15 are used here without being made, so they must exist before this runs. A control
// also has to be made before its handler is attached.
void TF_DigitacaoPedidoDetalhe::CriaEntregaRemessa() {
  TF_DigitacaoPedido* lista = Lista();
  // Without a list window both sources stay null, and the data controls below are bound to no
  // source at all.
  TDataSource* pedido = lista ? lista->DS_MainTable : nullptr;
  TDataSource* obs = lista ? lista->DS_Observacoes : nullptr;

  Q_LocalEntrega = QueryDaTela(this, "Q_LocalEntrega", kSqlLocalEntrega);
  DS_LocalEntrega = FonteDe(this, "DS_LocalEntrega", Q_LocalEntrega);
  // The address labels begin empty; MostraEnderecos writes their captions once the query has rows.
  auto rotulo = [&](const char* nome) {
    TLabel* l = Rotulo(this, nome, tabLocal, "");
    return l;
  };
  lblEnderecoCliente = rotulo("lblEnderecoCliente");
  lblBairroCliente = rotulo("lblBairroCliente");
  lblCidadeCliente = rotulo("lblCidadeCliente");
  lblCepCliente = rotulo("lblCepCliente");
  lblUfCliente = rotulo("lblUfCliente");
  // The combo joins two datasets: its value is the order's SEQUENCIAL_LOCAL_ENTREGA, and its list
  // comes from Q_LocalEntrega, matched on the column of the same name. The list text is
  // ENDERECO_LOCAL_ENTREGA, which the query returns as NULL while :LOCAL_ENTREGA is 0.
  DBLookupComboBox2 = make<TDBLookupComboBox>(this, "DBLookupComboBox2", tabLocal);
  DBLookupComboBox2->bind(pedido, "SEQUENCIAL_LOCAL_ENTREGA");
  DBLookupComboBox2->ListSource = DS_LocalEntrega;
  DBLookupComboBox2->KeyField = "SEQUENCIAL_LOCAL_ENTREGA";
  DBLookupComboBox2->ListField = "ENDERECO_LOCAL_ENTREGA";
  // The combo and its search button start locked, and HabilitaLocalEntrega opens both when the
  // main address is not the one chosen.
  DBLookupComboBox2->SetEnabled(false);
  DBLookupComboBox2->OnCloseUp = [this](TObject* s) { DBLookupComboBox2CloseUp(s); };
  DBLookupComboBox2->OnExit = [this](TObject* s) { DBLookupComboBox2Exit(s); };
  RotulaCampos(this, {{DBLookupComboBox2, "Local de Entrega"}});
  B_Local_Entrega = Botao(this, "B_Local_Entrega", tabLocal, "Pesquisar Local de Entrega");
  B_Local_Entrega->SetEnabled(false);
  B_Local_Entrega->OnClick = [this](TObject* s) { B_Local_EntregaClick(s); };
  lblBairroEntrega = rotulo("lblBairroEntrega");
  lblCidadeEntrega = rotulo("lblCidadeEntrega");
  lblCepEntrega = rotulo("lblCepEntrega");
  lblUfEntrega = rotulo("lblUfEntrega");
  check_enderecoprincipal->OnClick = [this](TObject* s) { check_enderecoprincipalClick(s); };
  check_outro->OnClick = [this](TObject* s) { check_outroClick(s); };

  Q_HistoricoReentrega = QueryDaTela(this, "Q_HistoricoReentrega", kSqlHistoricoReentrega);
  // The order number is bound at each opening, not once here, because the current order can change
  // during the life of the window. Without MainTable the parameter is Null, and a comparison with
  // NULL in SQL matches no row.
  Q_HistoricoReentrega->BeforeOpen = [this](TDataSet&) {
    TDataSet* p = MainTable;
    Q_HistoricoReentrega->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(p ? p->FieldByName("SEQUENCIAL_PEDIDO")->Value() : Variant());
  };
  DS_HistoricoReentrega = FonteDe(this, "DS_HistoricoReentrega", Q_HistoricoReentrega);
  cxGridHistoricoReentrega = make<TcxGrid>(this, "cxGridHistoricoReentrega", tabHistoricoReentrega);
  cxGridHistoricoReentregaDBTV = make<TcxGridDBTableView>(this, "cxGridHistoricoReentregaDBTV");
  cxGridHistoricoReentregaDBTV->DataController.SetDataSource(DS_HistoricoReentrega);
  cxGridHistoricoReentregaDBTV->OptionsData.Editing = false;
  cxGridHistoricoReentrega->AddLevel(cxGridHistoricoReentregaDBTV);
  // Each pair gives the field and its heading, and the columns appear in this order. The field
  // names must match the columns of kSqlHistoricoReentrega.
  for (auto [campo, titulo] :
       {std::pair{"ID_BOLETIM_OCORRENCIA_DEV", "B.O."}, std::pair{"DATA", "Data"},
        std::pair{"SEQUENCIAL_ROMANEIO_REENTREGA", "Romaneio Reentrega"},
        std::pair{"SITUACAO", "Situação"}}) {
    TcxGridDBColumn* col = cxGridHistoricoReentregaDBTV->CreateColumn();
    col->Caption = titulo;
    col->DataBinding.FieldName = campo;
  }
  // Stays disabled until MostraHistoricoReentrega finds re-deliveries for the order.
  cxGridHistoricoReentrega->SetEnabled(false);

  b_porto = Botao(this, "b_porto", Tab_Exp, "Pesquisar Porto Origem");
  b_porto->OnClick = [this](TObject* s) { b_portoClick(s); };
  // Shows the description stored in the order, which DBEdit14Exit writes from the port code; the
  // clerk cannot type in it, and the Tab key passes it by.
  DBEditDescricaoPorto = Campo(this, "DBEditDescricaoPorto", Tab_Exp, pedido, "DESCRICAO_PORTO");
  DBEditDescricaoPorto->ReadOnly = true;
  DBEditDescricaoPorto->TabStop = false;
  DBEdit14->OnExit = [this](TObject* s) { DBEdit14Exit(s); };
  DBEdit14->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBEdit14KeyDown(s, Key, Shift);
  };

  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEdit15->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBEdit15KeyDown(s, Key, Shift);
  };
  SpeedButton4 = Botao(this, "SpeedButton4", tabRemessa, "Pesquisar Cliente Nota Remessa");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  // The name is a field of the order filled by DBEdit15Exit, so it is read-only here and changes
  // together with the client code.
  DBEditRazaoClienteRemessa =
      Campo(this, "DBEditRazaoClienteRemessa", tabRemessa, pedido, "RAZAO_CLIENTE_REMESSA");
  DBEditRazaoClienteRemessa->ReadOnly = true;
  TGroupBox* grupo = make<TGroupBox>(this, "gbObsNotaRemessa", tabRemessa);
  grupo->Caption = "Observação Dados Adic. Nota Remessa";
  memoObsNotaRemessa = make<TDBMemo>(this, "memoObsNotaRemessa", grupo);
  // This memo is bound to the observations source of the list, not to the order's own, so its text
  // belongs to another dataset than the fields around it.
  memoObsNotaRemessa->bind(obs, "OBSERVACAO_NOTA_REMESSA");
}

// ---- delivery address ------------------------------------------------------------------

namespace {

// Runs the address query again with new parameters. A `local` of 0 brings all the client's
// delivery addresses, another value just that one, and `outro` decides whether their texts are
// filled. For client 57, (57, 0, 1) lists every address with its texts, (57, 3, 1) brings address
// 3 alone, and (57, 0, 0) gives the rows with the delivery texts NULL.
void Reabre(TQuery* q, double cliente, double local, int outro) {
  q->Close();
  q->ParamByName("CODIGO_CLIENTE").SetValue(Variant(cliente));
  q->ParamByName("SEQUENCIAL_LOCAL_ENTREGA").SetValue(Variant(local));
  q->ParamByName("LOCAL_ENTREGA").SetValue(Variant(outro));
  q->Open();
}

}  // namespace

// The labels of the client's main address, and of the delivery address of
// the query's row for `local` (its current row when Null), cleared without.
static void MostraEnderecos(TF_DigitacaoPedidoDetalhe& f, const Variant& local) {
  TQuery* q = f.Q_LocalEntrega;
  // A closed query counts as having no rows, so the labels are cleared and no field is read from
  // it.
  const bool linhas = q->Active() && !q->IsEmpty();
  const std::pair<TLabel*, const char*> cliente[] = {{f.lblEnderecoCliente, "ENDERECO_CLIENTE"},
                                                     {f.lblBairroCliente, "BAIRRO_CLIENTE"},
                                                     {f.lblCidadeCliente, "CIDADE_CLIENTE"},
                                                     {f.lblCepCliente, "CEP_CLIENTE"},
                                                     {f.lblUfCliente, "UF_CLIENTE"}};
  // The main address comes from the client's side of the join and is the same on all rows, so it
  // can be read before the cursor is moved to the delivery address.
  for (const auto& [rotulo, campo] : cliente) rotulo->Caption = linhas ? Txt(q, campo) : "";
  // With a Null `local` the current row is used as it stands, so callers that want no delivery
  // address shown clear those four labels afterwards. With a key that Locate does not find, the
  // delivery labels are emptied and the client's remain.
  bool achou = linhas;
  if (linhas && !local.IsNull()) achou = q->Locate("SEQUENCIAL_LOCAL_ENTREGA", local);
  const std::pair<TLabel*, const char*> entrega[] = {{f.lblBairroEntrega, "BAIRRO_LOCAL_ENTREGA"},
                                                     {f.lblCidadeEntrega, "CIDADE_LOCAL_ENTREGA"},
                                                     {f.lblCepEntrega, "CEP_LOCAL_ENTREGA"},
                                                     {f.lblUfEntrega, "UF_LOCAL_ENTREGA"}};
  for (const auto& [rotulo, campo] : entrega) rotulo->Caption = achou ? Txt(q, campo) : "";
}

// The box on the main address or on another one, each check box as the
// other leaves it; the query read again for that choice.
static void EscolheEndereco(TF_DigitacaoPedidoDetalhe& f, bool principal) {
  // Setting a check box from code can fire its OnClick, which leads back here. The flag makes that
  // inner call return at once, so one choice is handled one time. Being static, it is shared by
  // all instances of the window.
  static bool escolhendo = false;
  if (escolhendo) return;
  escolhendo = true;
  // The flag is released on every way out, including an exception while the query is reopened;
  // otherwise later clicks would be ignored.
  ScopeExit fim([] { escolhendo = false; });
  f.check_enderecoprincipal->SetChecked(principal);
  f.check_outro->SetChecked(!principal);
  // Must follow the two SetChecked calls, since it reads the state of check_enderecoprincipal to
  // decide what is open.
  f.HabilitaLocalEntrega();
  TQuery* p = f.MainTable;
  if (principal) {
    // Emptying the combo's key here is what makes the delivery labels blank further down.
    f.DBLookupComboBox2->SetKeyValue(Variant());
    // The order goes to the address the box shows: the main one keeps no
    // other delivery address behind it.
    if (EmEdicao(p)) p->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Clear();
  }
  // The address number is 0 in both cases, so the combo gets the full list back even after a
  // search had narrowed it to one address.
  Reabre(f.Q_LocalEntrega, Num(p, "CODIGO_CLIENTE"), 0, principal ? 0 : 1);
  const Variant chave = f.DBLookupComboBox2->KeyValue();
  // No address is chosen yet when the clerk has just moved to another address and the combo is
  // empty. MostraEnderecos with Null would show the query's first row, hence the clearing after
  // it.
  if (principal || chave.IsNull()) {
    MostraEnderecos(f, Variant());
    for (TLabel* l : {f.lblBairroEntrega, f.lblCidadeEntrega, f.lblCepEntrega, f.lblUfEntrega})
      l->Caption = "";
  } else {
    MostraEnderecos(f, chave);
  }
}

// Leaves enabled the check box that is ticked and locks the other, so the clerk switches by
// unticking. With the main address ticked, a click unticks it, EscolheEndereco ticks check_outro,
// and this method then opens check_outro, the combo and the search. It reads
// check_enderecoprincipal alone, so callers must set both boxes as opposites beforehand.
void TF_DigitacaoPedidoDetalhe::HabilitaLocalEntrega() {
  const bool principal = check_enderecoprincipal->Checked();
  check_enderecoprincipal->SetEnabled(principal);
  check_outro->SetEnabled(!principal);
  DBLookupComboBox2->SetEnabled(!principal);
  B_Local_Entrega->SetEnabled(!principal);
}

// Brings the address controls in line with the order as stored: a Null SEQUENCIAL_LOCAL_ENTREGA
// means the main address, a value means that delivery address. MainTable must be there, as it is
// read without a test.
void TF_DigitacaoPedidoDetalhe::ReiniciaLocalEntrega() {
  TQuery* p = MainTable;
  const Variant local = p->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->AsVariant();
  const bool principal = local.IsNull();
  Reabre(Q_LocalEntrega, Num(p, "CODIGO_CLIENTE"), 0, principal ? 0 : 1);
  // The click handlers are detached while the boxes are set, because they would enter
  // EscolheEndereco, which reopens the query and can clear the address of an order in edit.
  check_enderecoprincipal->OnClick = nullptr;
  check_outro->OnClick = nullptr;
  // Puts the handlers back when the method ends, also after an exception; without them the boxes
  // would no longer react to the clerk.
  ScopeExit religa([this] {
    check_enderecoprincipal->OnClick = [this](TObject* s) { check_enderecoprincipalClick(s); };
    check_outro->OnClick = [this](TObject* s) { check_outroClick(s); };
  });
  check_enderecoprincipal->SetChecked(principal);
  check_outro->SetChecked(!principal);
  HabilitaLocalEntrega();
  // Set after the query is reopened, so the key is looked for in the list of the current client.
  DBLookupComboBox2->SetKeyValue(local);
  MostraEnderecos(*this, local);
  if (principal)
    for (TLabel* l : {lblBairroEntrega, lblCidadeEntrega, lblCepEntrega, lblUfEntrega})
      l->Caption = "";
}

// The click arrives with the new state already in the box: unticking it gives false, which chooses
// another address.
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(TObject*) {
  EscolheEndereco(*this, check_enderecoprincipal->Checked());
}

// The mirror of the main box: ticked here means `principal` false, unticked means the main address
// again.
void TF_DigitacaoPedidoDetalhe::check_outroClick(TObject*) {
  EscolheEndereco(*this, !check_outro->Checked());
}

// Refreshes the labels from the key now in the combo and neither reopens the query nor writes to
// the order itself. An empty key keeps the client's address and blanks the delivery labels.
void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2CloseUp(TObject*) {
  const Variant chave = DBLookupComboBox2->KeyValue();
  if (chave.IsNull()) {
    MostraEnderecos(*this, Variant());
    for (TLabel* l : {lblBairroEntrega, lblCidadeEntrega, lblCepEntrega, lblUfEntrega})
      l->Caption = "";
    return;
  }
  MostraEnderecos(*this, chave);
}

// Also covers a key changed from the keyboard, where the list may never have dropped down and
// closed.
void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(TObject* Sender) {
  DBLookupComboBox2CloseUp(Sender);
}

// Lets the clerk pick one of the client's delivery addresses, stores it in the order and shows it.
// The client is required first because the search is restricted to its code.
void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(TObject*) {
  TQuery* p = MainTable;
  if (p->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    MessageDlg("É necessário informar o Cliente!", mtWarning, {mbOK});
    Foca(DBEdit4->CanFocus() ? static_cast<TWinControl*>(DBEdit4) : pnlAgenteCliente);
    // Abort leaves through an exception that shows no message of its own, so nothing after the
    // warning runs.
    Abort();
  }
  Foca(DBLookupComboBox2);
  const std::string sql =
      SQLComCodigos(kSqlPesquisaLocalEntrega, {{":CODIGO_CLIENTE", Num(p, "CODIGO_CLIENTE")}});
  Variant local = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, 1);
  // A Null result means nothing was chosen, and the order is left as it was, without entering
  // edit.
  if (local.IsNull()) return;
  // A dataset takes field values only in edit or insert state, so edit is entered before the
  // write, and not entered again when already on.
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->SetValue(local);
  DBLookupComboBox2->SetKeyValue(local);
  // Reads just the chosen address, with its texts: for address 3 the query returns row 3 alone,
  // and the labels are then filled from it by the exit handler.
  Reabre(Q_LocalEntrega, Num(p, "CODIGO_CLIENTE"), ValorOuZero(local), 1);
  DBLookupComboBox2Exit(DBLookupComboBox2);
}

// ---- remittance client -----------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(TObject*) {
  Foca(DBEdit15);
  TQuery* p = MainTable;
  const std::string sql = SQLComCodigos(
      kSqlPesquisaClienteRemessa, {{":CODIGO_REPRESENTANTE", Num(p, "CODIGO_REPRESENTANTE")}});
  Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "Fantasia", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("CODIGO_CLIENTE_REMESSA")->SetValue(codigo);
  // The chosen code goes through the same lookup as a typed one, which writes the name or rejects
  // the code.
  DBEdit15Exit(DBEdit15);
}

// Turns the client code into its name, or refuses it. An empty code returns before anything is
// read or put in edit.
void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TObject*) {
  TQuery* p = MainTable;
  if (p->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull()) return;
  // The lookup asks for client and representative together, so a client that exists but has no
  // live link to the order's representative counts as not found.
  Variant nome =
      Valor(kSqlClienteRemessa,
            {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE_REMESSA")->AsVariant()},
             {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()}});
  // Both outcomes below write to the order, so edit is entered before they part.
  if (!EmEdicao(p)) p->Edit();
  if (nome.IsNull()) {
    MessageDlg("Cliente não Encontrado", mtError, {mbOK});
    // Name and code are cleared together, so no name stays behind for a refused code.
    p->FieldByName("RAZAO_CLIENTE_REMESSA")->Clear();
    p->FieldByName("CODIGO_CLIENTE_REMESSA")->Clear();
    return;
  }
  p->FieldByName("RAZAO_CLIENTE_REMESSA")->SetValue(nome);
}

// Key 114 in the code box acts as a click on the search button, so both ways run the same handler.
void TF_DigitacaoPedidoDetalhe::DBEdit15KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114) SpeedButton4->Click();
}

// ---- port of origin --------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::b_portoClick(TObject*) {
  Foca(DBEdit14);
  Variant porto = F_PesquisaGlobal5->Open(kSqlPesquisaPorto, 1, "Descrição", pgWordSearch, 1, 2);
  if (porto.IsNull()) return;
  TQuery* p = MainTable;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("SEQUENCIAL_PORTO")->SetValue(porto);
  // Called directly because a value set from code does not make the box lose focus; this is what
  // fills in the description.
  DBEdit14Exit(DBEdit14);
}

// The text of the box only decides whether there is anything to look up; the code itself is taken
// from the order's SEQUENCIAL_PORTO.
void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(TObject*) {
  if (Trim(DBEdit14->Text()).empty()) return;
  TQuery* p = MainTable;
  // An unknown port leaves the text empty: the code speaks for itself.
  const std::string descricao =
      Valor(kSqlDescricaoPorto, {{"SEQUENCIAL_PORTO", Variant(Num(p, "SEQUENCIAL_PORTO"))}})
          .AsString();
  // Leaving the box with the same port writes nothing, so merely passing through it does not put
  // the order in edit.
  if (Txt(p, "DESCRICAO_PORTO") == descricao) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("DESCRICAO_PORTO")->SetAsString(descricao);
}

// The key follows the state of the button: where the port search is locked, the keyboard cannot
// open it either.
void TF_DigitacaoPedidoDetalhe::DBEdit14KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114 && b_porto->Enabled()) b_porto->Click();
}

}  // namespace vorta
