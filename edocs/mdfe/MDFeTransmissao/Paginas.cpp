// The MDF-e page: its list and grid, the console's entry method for it, the
// selection of MDF-e under key 1 and the links from shipments and trips.
#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// What the grid shows and the operations read of an MDF-e; the emitter is
// the MDF-e's company.
const char* const kColunasMDFe =
    R"sql(M.ID_MDFE, M.MODELO_CODIGO_DOCUMENTO, 'MDF' ESPECIE, M.SERIE, M.NUMERO_MDFE,
       M.SITUACAO_MDFE,
       SUBSTR(VORTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,
       SUBSTR(VORTA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) MODO,
       SUBSTR(VORTA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100)
         DESCRICAO_TIPO_EMITENTE,
       M.EMITENTE_ID_ENTIDADE, E.RAZAO_SOCIAL EMITENTE_NOME, M.PLACA VEICULO1_PLACA,
       M.DATA_EMISSAO, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.USUARIO_CRIACAO,
       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) +
         NVL(M.TOTAL_QUANTIDADE_NFE, 0) + NVL(M.TOTAL_QUANTIDADE_NF, 0) TOTAL_QUANTIDADE_DOC,
       M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.CHAVE_ACESSO, M.CODIGO_EMPRESA,
       VORTA.SO_NUMERO(E.CGC) EMITENTE_CNPJ, M.FORMA_EMISSAO, M.SEQUENCIAL_ROMANEIO,
       M.ID_CTE_VIAGEM, '' LINHA_DIGITAVEL)sql";

// The closed MDF-e the caller listed under key 16, all ticked.
const std::string kMDFe = std::string("SELECT 1 SEL, ") + kColunasMDFe + R"sql(
  FROM VORTA_FIS.MDFE M, VORTA_FIS.EMPRESA E
 WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)
   AND M.SITUACAO_FECHAMENTO = 'F'
   AND E.CODIGO_EMPRESA (+) = M.CODIGO_EMPRESA
 ORDER BY M.NUMERO_MDFE
)sql";

// The selection, with what the events send.
const std::string kMDFeSelecionado = std::string("SELECT ") + kColunasMDFe + R"sql(,
       M.NUMERO_PROTOCOLO,
       TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD"T"HH24:MI:SS') DATA_HORA_EVENTO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.EMPRESA E
 WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND E.CODIGO_EMPRESA (+) = M.CODIGO_EMPRESA
 ORDER BY M.NUMERO_MDFE
)sql";

// The closed MDF-e of a shipment (its master's when it has one) or of a
// trip CT-e, none ticked.
const std::string kMDFeRomaneioViagem = std::string("SELECT 0 SEL, ") + kColunasMDFe + R"sql(
  FROM VORTA_FIS.MDFE M, VORTA_FIS.EMPRESA E
 WHERE (M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)
                                   FROM VORTA_VEN.ROMANEIO R
                                  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
        OR M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM)
   AND M.SITUACAO_FECHAMENTO = 'F'
   AND E.CODIGO_EMPRESA (+) = M.CODIGO_EMPRESA
 ORDER BY M.NUMERO_MDFE
)sql";

const char* const kVerificaFatViaMDFe = R"sql(
SELECT M.ID_MDFE
  FROM VORTA_FIS.MDFE M
 WHERE M.SEQUENCIAL_ROMANEIO = (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)
                                  FROM VORTA_VEN.ROMANEIO R
                                 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
UNION
SELECT M.ID_MDFE
  FROM VORTA_FIS.MDFE M
 WHERE M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM
)sql";

// The MDF-e holding a note (CT-e id 0) or a CT-e (note id 0).
const char* const kMDFeDocumentos = R"sql(
SELECT M.ID_MDFE, M.SITUACAO_MDFE,
       SUBSTR(VORTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.MDFE_DOCUMENTO D
 WHERE D.ID_MDFE = M.ID_MDFE
   AND ((:ID_CTE = 0 AND D.ID_NOTA = :ID_NOTA) OR (:ID_NOTA = 0 AND D.ID_CTE = :ID_CTE))
 ORDER BY M.ID_MDFE DESC
)sql";

TQuery* Lista(TF_eDoc& f, const char* nome, const std::string& sql) {
  TQuery* q = make<TQuery>(&f, nome);
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  return q;
}

}  // namespace

TMDFeTransmissao::TMDFeTransmissao(TF_eDoc& console) : TX2(console), c_(console) {
  Q_MDFe = Lista(c_, "Q_MDFe", kMDFe);
  Q_MDFeSelecionado = Lista(c_, "Q_MDFeSelecionado", kMDFeSelecionado);
  // The tick column is the person's, never written back.
  Q_MDFe->CachedUpdates = true;
  Q_MDFe->SetFieldType("SEL", ftFloat);
  DS_MDFe = FonteDe(&c_, "DS_MDFe", Q_MDFe);

  cxGridMDFe = make<TcxGrid>(&c_, "cxGridMDFe", c_.TabSheetMDFe);
  cxGridMDFe->Align = alClient;
  cxGridDBTVMDFe = make<TcxGridDBTableView>(&c_, "cxGridDBTVMDFe");
  cxGridDBTVMDFe->DataController.SetDataSource(DS_MDFe);
  cxGridDBTVMDFe->OptionsSelection.MultiSelect = true;
  cxGridMDFe->AddLevel(cxGridDBTVMDFe);
  TcxGridDBColumn* sel = cxGridDBTVMDFe->CreateColumn("cxGridDBTVMDFeSEL");
  sel->DataBinding.FieldName = "SEL";
  sel->Properties.CheckBox = true;
  sel->Caption = "";
  struct Coluna {
    const char *campo, *titulo;
    bool visivel;
  };
  for (Coluna col : {Coluna{"MODELO_CODIGO_DOCUMENTO", "Mod", true},
                     {"ESPECIE", "Esp", true},
                     {"SERIE", "Série", true},
                     {"NUMERO_MDFE", "Documento", true},
                     {"ID_MDFE", "ID_MDFE", false},
                     {"DESCRICAO_SITUACAO", "Situação", true},
                     {"MODO", "Modo", true},
                     {"DESCRICAO_TIPO_EMITENTE", "Tipo MDFe", true},
                     {"EMITENTE_ID_ENTIDADE", "EMITENTE_ID_ENTIDADE", false},
                     {"EMITENTE_NOME", "Emitente", true},
                     {"VEICULO1_PLACA", "Placa", true},
                     {"DATA_EMISSAO", "Emissão", true},
                     {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", true},
                     {"USUARIO_CRIACAO", "Usuário Criação", true},
                     {"TOTAL_QUANTIDADE_DOC", "Qtd Doc.", true},
                     {"USUARIO_CANCELAMENTO", "Usuário Cancelamento", true},
                     {"DATA_CANCELAMENTO", "Data Cancelamento", true},
                     {"CHAVE_ACESSO", "Chave Acesso", true}}) {
    TcxGridDBColumn* c = cxGridDBTVMDFe->CreateColumn(std::string("cxGridDBTVMDFe") + col.campo);
    c->DataBinding.FieldName = col.campo;
    c->Caption = col.titulo;
    c->Options.Editing = false;
    c->Visible = col.visivel;
  }

  btnObservacaoMDFe = make<TButton>(&c_, "btnObservacaoMDFe", c_.TabSheetMDFe);
  btnObservacaoMDFe->Caption = "Observações";
  btnObservacaoMDFe->OnClick = [this](TObject* s) { btnObservacaoMDFeClick(s); };
  btnInserirCondutor = make<TButton>(&c_, "btnInserirCondutor", c_.TabSheetMDFe);
  btnInserirCondutor->Caption = "Inserir Condutor";
  btnInserirCondutor->SetVisible(false);
  btnInserirCondutor->OnClick = [this](TObject* s) { btnInserirCondutorClick(s); };
}

void TMDFeTransmissao::abrirLista() {
  Q_MDFe->Close();
  Q_MDFe->Open();
  Q_MDFe->FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP")->DisplayFormat = "#,0.00";
  Q_MDFe->FieldByName("TOTAL_QUANTIDADE_DOC")->DisplayFormat = "#,0";
}

void TMDFeTransmissao::configurarPaginaMDFe() {
  for (int i = 0; i < c_.PageControl1->PageCount(); ++i) {
    TTabSheet* p = c_.PageControl1->Pages(i);
    p->TabVisible = p == c_.TabSheetMDFe;
  }
  c_.PageControl1->SetActivePage(c_.TabSheetMDFe);
  configurarBotoes();
}

void TMDFeTransmissao::configurarBotoesMDFe() {
  configurarBotoes();
  if (!Q_MDFe->Active() || Q_MDFe->IsEmpty()) return;
  c_.configurarConexaoManager(Q_MDFe->FieldByName("EMITENTE_CNPJ")->Value());
  configurarModosMDFe();
  c_.statusFacade();
}

void TMDFeTransmissao::configurarBotoes() {
  c_.PanelSelecao->SetVisible(true);
  c_.btnExportaRomaneioExcel->SetVisible(false);
  for (TControl* b : std::vector<TControl*>{c_.btnEncerra, c_.btnPreview, c_.btnExportaXML})
    b->SetVisible(true);
  for (TControl* b :
       std::vector<TControl*>{btnInserirCondutor, c_.btnComprovante, c_.btnInutiliza,
                              c_.btnDocumentos, c_.btnTermoCompromisso, c_.btnCertificados})
    b->SetVisible(false);
  c_.LblDanfeDacte->Caption = "DAMDFE";
  c_.LblDanfeDacte->Left = 350;
  c_.btnPreview->Left = 351;
  c_.btnImprime->Left = 429;
}

void TMDFeTransmissao::gerenciarMDFe() {
  configurarPaginaMDFe();
  abrirLista();
  if (Q_MDFe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  Q_MDFe->First();
  c_.configurarConexaoManager(Q_MDFe->FieldByName("EMITENTE_CNPJ")->Value());
  c_.VerificaVencimentoCertificado("mdfe");
  c_.carregarMotivosContingencia(
      c_.Q_Parametros->Active() && !c_.Q_Parametros->IsEmpty()
          ? c_.Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString()
          : std::string());
  configurarModosMDFe();
  c_.ShowModal();
}

TQuery* TMDFeTransmissao::selecionarMDFe() {
  // A tick still being edited counts.
  if (Q_MDFe->Active() && Q_MDFe->State() == dsEdit) Q_MDFe->Post();
  LimpaClausulaIn(1);
  if (Q_MDFe->Active()) {
    const int sel = Q_MDFe->FieldByName("SEL")->Index();
    const int id = Q_MDFe->FieldByName("ID_MDFE")->Index();
    for (int recNo : cxGridDBTVMDFe->DataRecNos())
      if (Q_MDFe->RowValue(recNo, sel).AsString() == "1")
        InsereClausulaIn(1, Q_MDFe->RowValue(recNo, id));
  }
  Q_MDFeSelecionado->Close();
  Q_MDFeSelecionado->Open();
  return Q_MDFeSelecionado;
}

void TMDFeTransmissao::marcarTodosMDFe(int valor) {
  abrirLista();
  const int numero = Q_MDFe->FieldByName("NUMERO_MDFE")->Index();
  std::vector<Variant> numeros;
  for (int recNo : cxGridDBTVMDFe->DataRecNos()) numeros.push_back(Q_MDFe->RowValue(recNo, numero));
  for (const Variant& n : numeros) {
    if (!Q_MDFe->Locate("NUMERO_MDFE", n)) continue;
    Q_MDFe->Edit();
    Q_MDFe->FieldByName("SEL")->SetValue(Variant(valor));
    Q_MDFe->Post();
  }
}

void TMDFeTransmissao::inverterSelecaoMDFe() {
  if (!Q_MDFe->Active()) return;
  const int numero = Q_MDFe->FieldByName("NUMERO_MDFE")->Index();
  std::vector<Variant> numeros;
  for (int recNo : cxGridDBTVMDFe->DataRecNos()) numeros.push_back(Q_MDFe->RowValue(recNo, numero));
  for (const Variant& n : numeros) {
    if (!Q_MDFe->Locate("NUMERO_MDFE", n)) continue;
    Q_MDFe->Edit();
    TField* sel = Q_MDFe->FieldByName("SEL");
    sel->SetValue(Variant(sel->AsString() == "1" ? 0 : 1));
    Q_MDFe->Post();
  }
}

void TMDFeTransmissao::remarcarSelecaoMDFe(TQuery& selecao) {
  try {
    std::vector<double> ids;
    if (selecao.Active())
      for (selecao.First(); !selecao.Eof(); selecao.Next())
        ids.push_back(ValorOuZero(selecao.FieldByName("ID_MDFE")->Value()));
    abrirLista();
    for (double id : ids) {
      if (!Q_MDFe->Locate("ID_MDFE", Variant(id))) continue;
      Q_MDFe->Edit();
      Q_MDFe->FieldByName("SEL")->SetValue(Variant(1));
      Q_MDFe->Post();
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clBlack);
  }
}

// ---- shipment and trip links ------------------------------------------------------------

void TMDFeTransmissao::verificarMDFeViagem(double romaneio, double viagem) {
  Owned<TQuery> q = AbreQuery(kVerificaFatViaMDFe, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)},
                                                    {"ID_CTE_VIAGEM", Variant(viagem)}});
  if (!q->IsEmpty()) habilitaEdocViagem(romaneio, viagem);
}

void TMDFeTransmissao::habilitaEdocViagem(double romaneio, double viagem) {
  Q_MDFe->Close();
  Q_MDFe->SQL.SetText(kMDFeRomaneioViagem);
  Q_MDFe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(romaneio));
  Q_MDFe->ParamByName("ID_CTE_VIAGEM").SetValue(Variant(viagem));
  abrirLista();
  if (!Q_MDFe->IsEmpty()) c_.TabSheetMDFe->TabVisible = true;
}

bool TMDFeTransmissao::possuiMDFeAtivo(double idCte, double idNota) {
  Owned<TQuery> q =
      AbreQuery(kMDFeDocumentos, {{"ID_CTE", Variant(idCte)}, {"ID_NOTA", Variant(idNota)}});
  if (q->IsEmpty()) return false;
  const std::string s = q->FieldByName("SITUACAO_MDFE")->AsString();
  return s != "D" && s != "C";
}

// ---- the console's entry method and trip grid -------------------------------------------

void TF_eDoc::Q_ViagemAfterScroll() {
  if (TabSheetRomaneio->TabVisible || !Q_Viagem || !Q_Viagem->Active() || Q_Viagem->IsEmpty())
    return;
  const double viagem = ValorOuZero(Q_Viagem->FieldByName("ID_CTE_VIAGEM")->Value());
  if (viagem == v_sequencial_viagem_selecionada) return;
  v_sequencial_viagem_selecionada = viagem;
  static_cast<TMDFeTransmissao&>(operacoes(TTipoDocumentoEdoc::MDFe))
      .verificarMDFeViagem(0, viagem);
}

void TF_eDoc::gerenciarMDFe() {
  static_cast<TMDFeTransmissao&>(operacoes(TTipoDocumentoEdoc::MDFe)).gerenciarMDFe();
}

}  // namespace vorta
