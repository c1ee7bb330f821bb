// The NFS-e page: its list and grid, the console's entry method for it,
// the selection under key 1 and the status, which makes no request.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/nfse/NFSeTransmissao.h"
#include "edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The service notes the caller listed; a note in entry or in processing is
// ticked at first. The model is the note's own, else its order category's.
const char* const kNFSe = R"sql(
SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NVL(ME.CODIGO, MC.CODIGO) MODELO, NS.ESPECIE, NS.SERIE, NF.NUMERO_DOCUMENTO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,
       CP.DESCRICAO CATEGORIA,
       D.ID_ENTIDADE ID_ENTIDADE_DEST, D.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, D.NOME NOME_DEST,
       NF.DATA_EMISSAO, NS.DATA_SAIDA DATA_SAIDA_ENTRADA, NS.VALOR_TOTAL,
       NF.USUARIO_CRIACAO || ' - ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,
       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO,
       NF.FORMA_EMISSAO, NS.SEQUENCIAL_NOTA_SAIDA, NF.USUARIO_CRIACAO,
       (SELECT MIN(RT.SEQUENCIAL_TITULO_RECEBER)
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT
         WHERE RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER,
       NULL LINHA_DIGITAVEL, VORTA.SO_NUMERO(E.CGC) CNPJ
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C,
       VORTA_VEN.ENTIDADE D, VORTA_FIS.EMPRESA E, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_FIS.MODELO_DOCUMENTO_EFD ME, VORTA_FIS.MODELO_DOCUMENTO_EFD MC
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = :ID_NOTA_FISCAL)
   AND NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND D.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND ME.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD
   AND MC.ID_MODELO_DOCUMENTO_EFD (+) = CP.ID_MODELO_DOCUMENTO_EFD
 ORDER BY NS.ESPECIE, NS.SERIE, NF.NUMERO_DOCUMENTO
)sql";

}  // namespace

// TX2 is declared before c_ in the class and so is built first: it has to take the parameter, as
// c_ is not yet bound at that point. The components are created with the console as owner, and
// this class keeps plain pointers to them.
TNFSeTransmissao::TNFSeTransmissao(TF_eDoc& console) : TX2(console), c_(console) {
  Q_NFSe = make<TQuery>(&c_, "Q_NFSe");
  Q_NFSe->DatabaseName = "Data_Base";
  Q_NFSe->SQL.SetText(kNFSe);
  // The tick column is the person's, never written back.
  Q_NFSe->CachedUpdates = true;
  // selecionarNFSe compares this column's text with "1", so its type is fixed here instead of
  // being left to what the driver reports for the CASE expression.
  Q_NFSe->SetFieldType("SEL", ftFloat);
  // The selection tools reopen the list: its format comes with every open.
  Q_NFSe->AfterOpen = [this](TDataSet&) {
    Q_NFSe->FieldByName("VALOR_TOTAL")->DisplayFormat = "#,0.00";
  };
  DS_NFSe = FonteDe(&c_, "DS_NFSe", Q_NFSe);
  cxGridNFSe = make<TcxGrid>(&c_, "cxGridNFSe", c_.TabSheetNFSe);
  cxGridNFSe->Align = alClient;
  cxGridNFSeDBTb = make<TcxGridDBTableView>(&c_, "cxGridNFSeDBTb");
  cxGridNFSeDBTb->DataController.SetDataSource(DS_NFSe);
  cxGridNFSe->AddLevel(cxGridNFSeDBTb);
  // The tick is the one column left open to editing; the columns made in the loop below all turn
  // it off.
  TcxGridDBColumn* sel = cxGridNFSeDBTb->CreateColumn("cxGridNFSeDBTbSEL");
  sel->DataBinding.FieldName = "SEL";
  sel->Properties.CheckBox = true;
  sel->Caption = "";
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"ESPECIE", "Esp"},
                                                        {"SERIE", "Série"},
                                                        {"NUMERO_DOCUMENTO", "Documento"},
                                                        {"SITUACAO_NOTA", "Situação"},
                                                        {"MODO", "Modo"},
                                                        {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                                                        {"NOME_DEST", "Razão Social"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"VALOR_TOTAL", "Valor Total"},
                                                        {"USUARIO_CRIACAO", "Usuário Criação"},
                                                        {"ID_NOTA_FISCAL", "ID"},
                                                        {"CHAVE_ACESSO", "Chave Acesso"}}) {
    TcxGridDBColumn* c = cxGridNFSeDBTb->CreateColumn(std::string("cxGridNFSeDBTb") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = false;
    // The id and the key get columns like the others but start hidden.
    c->Visible = std::string(campo) != "ID_NOTA_FISCAL" && std::string(campo) != "CHAVE_ACESSO";
  }
  // A replacement should return only when the clerk is done, because enviarLoteNFSe destroys the
  // dialog and posts the resolve right after this call.
  MostraDialogoChave = [](TF_eDocSetaChaveNFSe& dialogo) { dialogo.ShowModal(); };
  // The console gets the same pointers, so its members and this page's refer to one query and one
  // view.
  c_.Q_NFSe = Q_NFSe;
  c_.cxGridNFSeDBTb = cxGridNFSeDBTb;
}

// Service notes share the NF-e page's situation changes, selection check and log. The cast is to a
// reference, so an operations object of another class raises std::bad_cast instead of giving a
// null.
TNFeTransmissao& TNFSeTransmissao::nfe() {
  return dynamic_cast<TNFeTransmissao&>(c_.operacoes(TTipoDocumentoEdoc::NFe));
}

// Prepares the console in order: the tab, the list, then what depends on the list's company. It
// leaves before showing anything when the key lists no note, since the later steps read the
// company from the first row.
void TNFSeTransmissao::gerenciarNFSe(int chave) {
  for (int i = 0; i < c_.PageControl1->PageCount(); ++i) {
    TTabSheet* p = c_.PageControl1->Pages(i);
    p->TabVisible = p == c_.TabSheetNFSe;
  }
  c_.PageControl1->SetActivePage(c_.TabSheetNFSe);
  c_.btnExportaRomaneioExcel->SetVisible(false);
  c_.btnComprovante->SetVisible(false);
  c_.PanelSelecao->SetVisible(true);
  // The query is closed first because the console may still hold the list of an earlier key, and a
  // new parameter value takes effect only when the query is opened again.
  Q_NFSe->Close();
  Q_NFSe->ParamByName("ID_NOTA_FISCAL").SetValue(Variant(chave));
  Q_NFSe->Open();
  if (Q_NFSe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  c_.configurarConexaoManager();
  c_.VerificaVencimentoCertificado("nfse");
  c_.carregarMotivosContingencia(
      c_.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
  // The sales parameters are those of the first note's company, and they decide the layout for the
  // whole list. No parameter row, or a null UTILIZA_NFE, counts as not issuing electronic
  // documents.
  c_.abrirParametrosVendas(Q_NFSe->FieldByName("CODIGO_EMPRESA")->Value());
  // A company that does not issue electronic documents prints its service
  // notes on forms: the console is then only the print panel.
  const bool utilizaNFe =
      !c_.Q_ParametrosVendas->IsEmpty() &&
      ValorOuZero(c_.Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->Value()) == 1;
  c_.Panel_ToolBar->SetVisible(utilizaNFe);
  c_.Pnl_Impressao->SetVisible(!utilizaNFe);
  if (utilizaNFe) {
    c_.Height = 600;
  } else {
    // The window gives up the height of the hidden toolbar: with a toolbar of 40 it would be 567
    // high.
    c_.Height = 607 - c_.Panel_ToolBar->Height;
    c_.BtnCancelaFormulario->SetEnabled(false);
  }
  c_.ShowModal();
  configurarModosNFSe();
}

// The list is rebuilt from nothing, so modes put there for another kind of document do not remain.
// "Normal" is the single choice and index 0 selects it, the index consultarStatusNFSe also sets.
void TNFSeTransmissao::configurarModosNFSe() {
  c_.comboModo->Items.Clear();
  c_.comboModo->Items.Add("Normal");
  c_.comboModo->SetItemIndex(0);
}

// Turns the ticks of the grid into the selection that sending, resolving and mailing go through.
// The query returned belongs to the console and is shared, so a later call replaces the rows an
// earlier caller was reading.
TQuery* TNFSeTransmissao::selecionarNFSe() {
  // Key 1 is emptied before anything else, even when the list is closed. Ticks of an earlier call
  // would otherwise stay in the selection.
  LimpaClausulaIn(1);
  if (Q_NFSe->Active()) {
    const int sel = Q_NFSe->FieldByName("SEL")->Index();
    const int id = Q_NFSe->FieldByName("ID_NOTA_FISCAL")->Index();
    // Rows are read by record number and column index, without moving the list's current row. That
    // matters because the current row of the active query also tells nomeCidadeManager which
    // company to use.
    for (int recNo : cxGridNFSeDBTb->DataRecNos())
      if (Q_NFSe->RowValue(recNo, sel).AsString() == "1")
        InsereClausulaIn(1, Q_NFSe->RowValue(recNo, id));
  }
  // Reopened after the ids are in place, because an open dataset would still show the previous
  // selection.
  c_.Q_NFeSelecionada->Close();
  c_.Q_NFeSelecionada->Open();
  return c_.Q_NFeSelecionada;
}

// The disabled refresh button doubles as the mark that this has been done: while it stays
// disabled, further calls return at once. The fixed texts and the stopped timer stand in for a
// status service, which this page does not ask.
void TNFSeTransmissao::consultarStatusNFSe() {
  if (!c_.btnAtualiza->Enabled()) return;
  c_.btnAtualiza->SetEnabled(false);
  c_.lblAmbiente->Caption = "Produção";
  c_.comboModo->SetItemIndex(0);
  c_.comboModo->SetEnabled(false);
  c_.GroupMotivoContingencia->SetVisible(false);
  c_.lblSefaz->Caption = "-";
  c_.lblScan->Caption = "-";
  c_.TimerAtualizaStatus->SetEnabled(false);
}

void TNFSeTransmissao::Status() { consultarStatusNFSe(); }

// What the NFS-e page does not offer.
void TNFSeTransmissao::AlterarModo() {}
// These five operations pass to a temporary TOperacoesIndisponiveis that carries the page's name,
// so the response to an operation not offered is kept in one class. AlterarModo differs in that it
// does nothing at all.
void TNFSeTransmissao::Cancelar() { TOperacoesIndisponiveis("TF_eDoc (NFSe)").Cancelar(); }
void TNFSeTransmissao::ExportarXml() { TOperacoesIndisponiveis("TF_eDoc (NFSe)").ExportarXml(); }
void TNFSeTransmissao::Inutilizar() { TOperacoesIndisponiveis("TF_eDoc (NFSe)").Inutilizar(); }
void TNFSeTransmissao::Imprimir() { TOperacoesIndisponiveis("TF_eDoc (NFSe)").Imprimir(); }
void TNFSeTransmissao::Preview() { TOperacoesIndisponiveis("TF_eDoc (NFSe)").Preview(); }

// The console's public way in. The cast gives access to gerenciarNFSe, which is a method of this
// page's class and not an override of the common operations.
void TF_eDoc::gerenciarNFSe(int chave) {
  dynamic_cast<TNFSeTransmissao&>(operacoes(TTipoDocumentoEdoc::NFSe)).gerenciarNFSe(chave);
}

}  // namespace vorta
