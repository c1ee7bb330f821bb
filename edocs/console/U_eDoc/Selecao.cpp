// The visible page's query, the selection of documents under key 1, the
// progress log, the operation buttons and the observations of notes in entry.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "edocs/nfse/NFSeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// The selected notes that are neither in entry nor cancelled.
const char* const kNotasForaDeDigitacao = R"sql(
SELECT COUNT(CASE WHEN NF.SITUACAO <> 'D' THEN 1 END) NAO_DIGITACAO,
       COUNT(CASE WHEN NF.SITUACAO = 'C' THEN 1 END) CANCELADAS
  FROM VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
)sql";

}  // namespace

// Returns null when the active page is none of those tested, so callers test the result before
// they use it. The query may also be closed: this method does not open it.
TQuery* TF_eDoc::queryAtiva() {
  TTabSheet* p = PageControl1->ActivePage();
  if (p == TabSheetNFe) return Q_NFe;
  if (p == TabSheetRomaneio) return Q_Romaneio;
  if (p == TabSheetOrdemCompra) return Q_OrdemCompra;
  if (p == TabSheetCTe) return Q_Cte;
  if (p == TabSheetViagem) return Q_Viagem;
  if (p == TabSheetMDFe) return Q_MDFe;
  if (p == TabSheetNFSe) return Q_NFSe;
  return nullptr;
}

// The NF-e and MDF-e pages give null. marcarTodos and inverterSelecao test for that before they
// read any rows.
TcxGridDBTableView* TF_eDoc::gridAtiva() {
  TTabSheet* p = PageControl1->ActivePage();
  if (p == TabSheetCTe) return cxGridDBTCTeAvulso;
  if (p == TabSheetViagem) return cxGridDBTViagem;
  if (p == TabSheetNFSe) return cxGridNFSeDBTb;
  if (p == TabSheetOrdemCompra) return DBTVOrdemCompra;
  return p == TabSheetRomaneio ? DBTVRomaneio : nullptr;
}

bool TF_eDoc::abaMDFeAtiva() { return PageControl1->ActivePage() == TabSheetMDFe; }

bool TF_eDoc::abaCTeAtiva() {
  TTabSheet* p = PageControl1->ActivePage();
  return p == TabSheetCTe || p == TabSheetViagem;
}

bool TF_eDoc::abaNFSeAtiva() {
  // The sheet must also be visible as a tab, so an installation that hides the NFS-e tab is never
  // treated as being on it, even if it is the active page.
  return TabSheetNFSe->TabVisible && PageControl1->ActivePage() == TabSheetNFSe;
}

// NFe is the fallback, which is how the romaneio and purchase order pages come to use the NF-e
// handler.
TTipoDocumentoEdoc TF_eDoc::tipoDocumentoAba() {
  if (abaMDFeAtiva()) return TTipoDocumentoEdoc::MDFe;
  if (abaCTeAtiva()) return TTipoDocumentoEdoc::CTe;
  if (abaNFSeAtiva()) return TTipoDocumentoEdoc::NFSe;
  return TTipoDocumentoEdoc::NFe;
}

TQuery* TF_eDoc::selecionarNFe() {
  // The NF-e operations the NFS-e page shares (cancel, XML export) take its
  // ticked notes; its list stays under its own key.
  if (abaNFSeAtiva())
    return dynamic_cast<TNFSeTransmissao&>(operacoes(TTipoDocumentoEdoc::NFSe)).selecionarNFSe();
  // Keys 1 and 10 are emptied first, because the rows of an earlier selection would otherwise be
  // added to this one. SQL such as kNotasForaDeDigitacao reads whatever stands under key 1.
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  V_QtdeReentradaSelecionado = 0;
  TTabSheet* p = PageControl1->ActivePage();
  // On the NF-e page the selection is the current row, not the ticked ones, so at most one note is
  // stored.
  if (p == TabSheetNFe && Q_NFe->Active() && !Q_NFe->IsEmpty()) {
    InsereClausulaIn(1, Q_NFe->FieldByName("ID_NOTA_FISCAL")->Value());
  } else if (p == TabSheetOrdemCompra && Q_OrdemCompra->Active()) {
    const int sel = Q_OrdemCompra->FieldByName("SEL")->Index();
    const int id = Q_OrdemCompra->FieldByName("ID_NOTA_FISCAL")->Index();
    // The rows are read by record number through RowValue, which leaves the current row of the
    // list where the user had it. Field indexes are fetched once, before the loop.
    for (int recNo : DBTVOrdemCompra->DataRecNos())
      if (Q_OrdemCompra->RowValue(recNo, sel).AsString() == "1")
        InsereClausulaIn(1, Q_OrdemCompra->RowValue(recNo, id));
  } else if (p == TabSheetRomaneio && Q_Romaneio->Active()) {
    const int sel = Q_Romaneio->FieldByName("SEL")->Index();
    const int id = Q_Romaneio->FieldByName("ID_NOTA_FISCAL")->Index();
    const int reentrega = Q_Romaneio->FieldByName("REENTREGA")->Index();
    for (int recNo : DBTVRomaneio->DataRecNos()) {
      if (Q_Romaneio->RowValue(recNo, sel).AsString() != "1") continue;
      InsereClausulaIn(1, Q_Romaneio->RowValue(recNo, id));
      // Counts the redeliveries among the ticked rows only. With ticks 1, 0, 1 and REENTREGA
      // "Sim", "Sim", "Não", key 1 receives two notes and the counter ends at 1.
      if (Q_Romaneio->RowValue(recNo, reentrega).AsString() == "Sim") ++V_QtdeReentradaSelecionado;
    }
  }
  // Closed and opened again only after key 1 is complete, so that it does not keep the rows of the
  // previous selection. On a page with no branch above, key 1 is empty at this point.
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

// A null or closed query gives an empty list rather than an error.
std::vector<double> TF_eDoc::idsSelecionados(TQuery* selecao) {
  std::vector<double> ids;
  if (!selecao || !selecao->Active()) return ids;
  const int id = selecao->FieldByName("ID_NOTA_FISCAL")->Index();
  // Record numbers start at 1 and run up to RecordCount inclusive.
  for (int r = 1; r <= selecao->RecordCount(); ++r)
    ids.push_back(ValorOuZero(selecao->RowValue(r, id)));
  return ids;
}

void TF_eDoc::remarcarSelecao(TQuery* selecao) {
  try {
    // The ids are copied before the page's query is closed, so the ticks can be put back after the
    // reload whatever happens to the rows meanwhile.
    std::vector<double> ids = idsSelecionados(selecao);
    TQuery* q = queryAtiva();
    if (!q) return;
    q->Close();
    q->Open();
    q->FieldByName("VALOR_TOTAL")->DisplayFormat = "#,0.00";
    for (double id : ids) {
      // A note that the reload no longer lists is skipped, for example when its new status takes
      // it out of the page's filter.
      if (!q->Locate("ID_NOTA_FISCAL", Variant(id))) continue;
      q->Edit();
      q->FieldByName("SEL")->SetValue(Variant(1));
      q->Post();
      if (q == Q_NFe) GroupCancelamento->SetVisible(q->FieldByName("SITUACAO")->AsString() == "C");
    }
    // The loop leaves the cursor on the last note it found, and with no ids it stays where the
    // reopen put it. Setting the group once more makes it match the current row in both cases.
    if (q == Q_NFe && !q->IsEmpty())
      GroupCancelamento->SetVisible(q->FieldByName("SITUACAO")->AsString() == "C");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clBlack);
  }
}

// The first group follows habilitar alone. The second also stays usable when manterExtras is true:
// (false, true) switches off send and cancel but keeps the documents and observations buttons, and
// (false, false) switches off everything listed.
void TF_eDoc::habilitarBotoes(bool habilitar, bool manterExtras) {
  for (TControl* c : std::vector<TControl*>{btnEnvia, btnResolve, btnCancela, btnImprime,
                                            btnPreview, btnReenviaEmail, btnExportaXML,
                                            btnInutiliza, btnEncerra, btnAtualiza})
    c->SetEnabled(habilitar);
  for (TControl* c : std::vector<TControl*>{btnObservacoesRomaneio, btnObservacoesOrdemCompra,
                                            btnDocumentos, btnTermoCompromisso, btnComprovante})
    c->SetEnabled(habilitar || manterExtras);
}

// Because this call processes pending messages, a click can be handled in the middle of an
// operation that is logging. Buttons that must not start a second operation have to be disabled
// beforehand.
void TF_eDoc::exibirLog(const std::string& linha, TColor cor) {
  // Lines carry what the manager answered: a line is read, not scrolled.
  const std::string texto = ResumoTexto(linha, 500);
  RichProgresso->SelAttributes.Color = cor;
  // Black is the ordinary colour. A line in another colour is also bold.
  RichProgresso->SelAttributes.Bold = cor != clBlack;
  RichProgresso->AddLine(texto);
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 && !texto.empty())
    MessageDlg(
        "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" +
            texto,
        mtWarning, {mbOK});
  // Long operations keep the screen alive through the log.
  Application().ProcessMessages();
}

void TF_eDoc::limparLog() { RichProgresso->Lines.Clear(); }

// Sets SEL to 1 or 0 on the rows shown by the grid. campoGrid names the field whose value is read
// from each row, and campoQuery the field used to find that row again.
void TF_eDoc::marcarTodosGrid(TQuery* query, TcxGridDBTableView* grid, const std::string& campoGrid,
                              const std::string& campoQuery, bool marcar, bool limitaCinquenta) {
  query->Close();
  query->Open();
  std::vector<int> linhas = grid->DataRecNos();
  const int chave = query->FieldByName(campoGrid)->Index();
  // The keys are copied before any row changes, because Locate and Post move the cursor and must
  // not affect which rows are visited.
  std::vector<Variant> chaves;
  for (int recNo : linhas) chaves.push_back(query->RowValue(recNo, chave));
  size_t limite = chaves.size();
  // The question is asked only when ticking more than 50 rows. With 120 rows, Yes clears every
  // tick and then marks the first 50 in the order the grid returned them, while No marks all 120.
  // Exactly 50 rows raise no question.
  if (limitaCinquenta && marcar && chaves.size() > 50 &&
      Application().MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                               MB_YESNO) == IDYES) {
    for (query->First(); !query->Eof(); query->Next()) {
      query->Edit();
      query->FieldByName("SEL")->SetValue(Variant(0));
      query->Post();
    }
    limite = 50;
  }
  query->DisableControls();
  try {
    for (size_t i = 0; i < limite; ++i) {
      if (!query->Locate(campoQuery, chaves[i])) continue;
      query->Edit();
      query->FieldByName("SEL")->SetValue(Variant(marcar ? 1 : 0));
      query->Post();
    }
  } catch (...) {
    // The controls must be enabled again on the error path too, otherwise the grid would stay
    // frozen after a failed Post.
    query->EnableControls();
    throw;
  }
  query->EnableControls();
}

void TF_eDoc::marcarTodos(bool marcar) {
  // The MDF-e page has its own marking routine in its handler, since gridAtiva has no grid for it.
  if (abaMDFeAtiva()) {
    static_cast<TMDFeTransmissao&>(operacoes(TTipoDocumentoEdoc::MDFe))
        .marcarTodosMDFe(marcar ? 1 : 0);
    return;
  }
  // Purchase orders, CT-e, trips and NFS-e pass false and are never limited to 50, while the
  // romaneio uses the default of limitaCinquenta. The NF-e page has no branch, as its selection is
  // the current row.
  if (PageControl1->ActivePage() == TabSheetOrdemCompra)
    marcarTodosGrid(Q_OrdemCompra, DBTVOrdemCompra, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", marcar,
                    false);
  else if (PageControl1->ActivePage() == TabSheetRomaneio)
    marcarTodosGrid(Q_Romaneio, DBTVRomaneio, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", marcar);
  else if ((abaCTeAtiva() || abaNFSeAtiva()) && queryAtiva() && gridAtiva())
    marcarTodosGrid(queryAtiva(), gridAtiva(), "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", marcar, false);
}

void TF_eDoc::inverterSelecao() {
  if (abaMDFeAtiva()) {
    static_cast<TMDFeTransmissao&>(operacoes(TTipoDocumentoEdoc::MDFe)).inverterSelecaoMDFe();
    return;
  }
  TQuery* q = nullptr;
  TcxGridDBTableView* grid = nullptr;
  if (PageControl1->ActivePage() == TabSheetOrdemCompra) {
    q = Q_OrdemCompra;
    grid = DBTVOrdemCompra;
  } else if (PageControl1->ActivePage() == TabSheetRomaneio) {
    q = Q_Romaneio;
    grid = DBTVRomaneio;
  } else if (abaCTeAtiva() || abaNFSeAtiva()) {
    // These pages send their ticked documents, so their ticks turn as the
    // others'.
    q = queryAtiva();
    grid = gridAtiva();
  }
  // Unlike marcarTodosGrid, this method does not reopen the query, because the present ticks are
  // what it has to invert. A closed query is therefore left alone.
  if (!q || !grid || !q->Active()) return;
  const int id = q->FieldByName("ID_NOTA_FISCAL")->Index();
  std::vector<Variant> chaves;
  for (int recNo : grid->DataRecNos()) chaves.push_back(q->RowValue(recNo, id));
  q->DisableControls();
  try {
    for (const Variant& chave : chaves) {
      if (!q->Locate("ID_NOTA_FISCAL", chave)) continue;
      q->Edit();
      TField* sel = q->FieldByName("SEL");
      // "1" becomes 0 and anything else becomes 1, so a row with an empty SEL ends up ticked.
      sel->SetValue(Variant(sel->AsString() == "1" ? 0 : 1));
      q->Post();
    }
  } catch (...) {
    q->EnableControls();
    throw;
  }
  q->EnableControls();
}

void TF_eDoc::verificarProcesso(const std::string& avisoSemControle) {
  // The dates are checked before the control flag, so a wrong billing date is reported first when
  // both conditions apply.
  verificarDataFaturamentoRomaneio();
  if (FSemControle) Recusa(avisoSemControle);
}

void TF_eDoc::btnObservacoesClick(TObject*) {
  // Has to run before the count below, which reads the notes that this call puts under key 1.
  TQuery* selecao = selecionarNFe();
  if (selecao->IsEmpty()) Recusa("Selecione uma nota para prosseguir!");
  Owned<TQuery> q = AbreQuery(kNotasForaDeDigitacao);
  if (ValorOuZero(q->FieldByName("NAO_DIGITACAO")->Value()) > 0 &&
      ValorOuZero(q->FieldByName("CANCELADAS")->Value()) == 0)
    Recusa("Somente é permitido alterar observações de notas fiscais em digitaçao!");
  // The parameter changes between two notes, so the query is closed first. It takes the note on
  // the current row of the selection, and the dialog is opened only after the query is loaded.
  Q_Observacoes->Close();
  Q_Observacoes->ParamByName("ID_NOTA_FISCAL")
      .SetValue(selecao->FieldByName("ID_NOTA_FISCAL")->Value());
  Q_Observacoes->Open();
  Owned<TF_eDocObservacao> dialogo(make<TF_eDocObservacao>(this, "F_eDocObservacao"));
  dialogo->ShowModal();
}

}  // namespace vorta
