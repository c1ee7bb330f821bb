// Printing and previewing the selected CT-e: the manager prints and hands
// over the DACTE of what it holds; a CT-e it cannot print yet (typed, or in
// processing in the normal mode) and a manual conhecimento are previewed
// here, from the database, as copies without fiscal value.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// One row per CT-e and driver of key 5 (manual 0) or key 25 (manual 1).
// Insurance and cargo are each CT-e's own first rows (cargo only of normal
// and substitute CT-e).
const char* const kDacteConferencia = R"sql(
SELECT C.ID_CTE, C.ID_CTE ID_NOTA_FISCAL, MO.ID_CTE_MOTORISTA, C.NUMERO_DOCUMENTO, C.SERIE,
       C.MODELO_DOCUMENTO_FISCAL, C.CHAVE_ACESSO, C.DATA_EMISSAO,
       C.CFOP || ' - ' || C.CFOP_DESCRICAO CFOP,
       SUBSTR(VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(VORTA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) MODO,
       C.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(C.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,
       C.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' ||
         TO_CHAR(C.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO_CANCELAMENTO,
       DECODE(C.TIPO_CTE, 0, 'CT-e Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores',
              3, 'Substitutivo') DESCRICAO_TIPO_CTE,
       DECODE(C.TIPO_SERVICO, 0, 'Normal', 1, 'Subcontratação', 2, 'Redespacho',
              3, 'Redespacho Intermediário', 4, 'Vinculado ao Multimodal') DESCRICAO_TIPO_SERVICO,
       DECODE(C.FORMA_PAGAMENTO, 0, 'PAGO', 1, 'A PAGAR', 'OUTROS') DESCRICAO_PAGAMENTO,
       DECODE(C.TOMADOR_PAPEL, 0, 'Remetente', 1, 'Expedidor', 2, 'Recebedor', 3, 'Destinatário',
              4, 'Outros') DESCRICAO_TOMADOR,
       DECODE(NVL(C.MRODO_LOTACAO, 0), 0, 'NÃO', 'SIM') MRODO_LOTACAO,
       C.CIDADE_INI_XMUN || ' - ' || C.CIDADE_INI_UF ORIGEM_PRESTACAO,
       C.CIDADE_FIM_XMUN || ' - ' || C.CIDADE_FIM_UF DESTINO_PRESTACAO,
       '(' || C.ICMS_CST || ') ' ||
         DECODE(C.ICMS_CST, '00', 'Tributação normal do ICMS', '20', 'Tributação com BC reduzida',
                '40', 'ICMS isento', '41', 'ICMS não tributado', '51', 'ICMS diferido',
                '60', 'ICMS cobrado anteriormente por substituição tributária',
                '90', 'ICMS outros') DESCRICAO_CST_ICMS,
       E.RAZAO_SOCIAL NOME_EMPRESA,
       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO || ' - ' || E.CIDADE || '/' || E.UF
         ENDERECO_EMPRESA,
       E.TELEFONE TELEFONE_EMPRESA, E.CEP CEP_EMPRESA, E.CGC CNPJ_EMPRESA,
       E.INSCRICAO_ESTADUAL IE_EMPRESA, 0 VALOR_ICMS_ST,
       REM.NOME REMETENTE_NOME, REM.ENDERECO || ', ' || REM.NUMERO REMETENTE_ENDERECO,
       REM.CIDADE REMETENTE_MUNICIPIO, REM.CEP REMETENTE_CEP,
       DECODE(REM.TIPO_ENTIDADE, 'J', REM.CNPJ_CPF, NVL(REM.CPF_CNPJ, REM.CNPJ_CPF)) REMETENTE_CNPJ_CPF,
       REM.INSCRICAO_ESTADUAL REMETENTE_IE, REM.UF REMETENTE_UF, REM.TELEFONE REMETENTE_FONE,
       DEST.NOME DESTINATARIO_NOME, DEST.ENDERECO || ', ' || DEST.NUMERO DESTINATARIO_ENDERECO,
       DEST.CIDADE DESTINATARIO_MUNICIPIO, DEST.CEP DESTINATARIO_CEP,
       DECODE(DEST.TIPO_ENTIDADE, 'J', DEST.CNPJ_CPF, NVL(DEST.CPF_CNPJ, DEST.CNPJ_CPF))
         DESTINATARIO_CNPJ_CPF,
       DEST.INSCRICAO_ESTADUAL DESTINATARIO_IE, DEST.UF DESTINATARIO_UF,
       DEST.TELEFONE DESTINATARIO_FONE,
       EXP.NOME EXPEDIDOR_NOME, EXP.CIDADE EXPEDIDOR_MUNICIPIO, EXP.UF EXPEDIDOR_UF,
       REC.NOME RECEBEDOR_NOME, REC.CIDADE RECEBEDOR_MUNICIPIO, REC.UF RECEBEDOR_UF,
       TOM.NOME TOMADOR_NOME, TOM.CIDADE TOMADOR_MUNICIPIO, TOM.UF TOMADOR_UF,
       C.ICMS_BASE_CALCULO, C.ICMS_ALIQUOTA, C.ICMS_ALIQUOTA_REDUCAO, C.ICMS_VALOR,
       C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERV_RECEBER,
       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL, C.PRODUTO_PREDOMINANTE,
       C.MRODO_RNTRC, C.MRODO_DATA_PREVISAO_ENTREGA, C.REGISTRO_CIOT,
       C.OBSERVACOES_GERAIS, C.OBSERVACOES_FISCO,
       S.NOME_SEGURADORA,
       DECODE(S.RESPONSAVEL_SEGURO, 0, 'Remetente', 1, 'Expedidor', 2, 'Recebedor',
              3, 'Destinatário', 4, 'Emitente do CT-e', 5, 'Tomador de Serviço') RESPONSAVEL,
       S.NUMERO_APOLICE, S.NUMERO_AVERBACAO,
       REPLACE(TO_CHAR(CG.QUANTIDADE, 'FM999999990.0000'), '.', ',') Q_CARGA, CG.TIPO_MEDIDA TPMED,
       VP.CNPJ_FORNECEDOR, VP.NUMERO_COMPROVANTE, VP.CNPJ_RESPONSAVEL,
       MO.NOME NOME_MOTORISTA, MO.CPF CPF_MOTORISTA
  FROM VORTA_FIS.CTE C
  JOIN VORTA_FIS.CTE_MOTORISTA MO ON MO.ID_CTE = C.ID_CTE
  LEFT JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = C.REMETENTE_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE DEST ON DEST.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE EXP ON EXP.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE REC ON REC.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE,
                                          1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,
                                          3, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE)
  LEFT JOIN VORTA_FIS.CTE_SEGURO S
    ON S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO S2
                           WHERE S2.ID_CTE = C.ID_CTE)
  LEFT JOIN VORTA_FIS.CTE_CARGA CG
    ON CG.ID_CTE_CARGA = (SELECT MIN(CG2.ID_CTE_CARGA) FROM VORTA_FIS.CTE_CARGA CG2
                           WHERE CG2.ID_CTE = C.ID_CTE)
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
  LEFT JOIN VORTA_FIS.CTE_VALE_PEDAGIO VP
    ON VP.ID_CTE_VALE_PEDAGIO = (SELECT MIN(VP2.ID_CTE_VALE_PEDAGIO)
                                   FROM VORTA_FIS.CTE_VALE_PEDAGIO VP2
                                  WHERE VP2.ID_CTE = C.ID_CTE)
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                     WHERE CI.CHAVE = CASE WHEN :MANUAL = 1 THEN 25 ELSE 5 END)
 ORDER BY C.NUMERO_DOCUMENTO, MO.ID_CTE_MOTORISTA
)sql";

// Documents of one CT-e, in the order of their ids. The key decides the kind: with one, TP_DOC is
// NFe and DESC_DOC_NFE carries the key plus the note number cut from its characters 26 to 34;
// without one, TP_DOC is NF, DESC_DOC_NFE is null and the layout falls back on DESC_NF, such as
// 1/345 for series 1 and number 345. The (+) keeps the documents of a CT-e whose company row is
// absent; RETIRADA_CNPJ is then taken from a null CGC.
const char* const kDocDacte = R"sql(
SELECT CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL
            THEN 'CHAVE: ' || D.NFE_CHAVE_ACESSO || ' NF ' || SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9)
       END DESC_DOC_NFE,
       CASE WHEN D.NFE_CHAVE_ACESSO IS NULL THEN 'NF' ELSE 'NFe' END TP_DOC,
       VORTA.SO_NUMERO(E.CGC) RETIRADA_CNPJ, D.SERIE || '/' || D.NUMERO_DOCUMENTO DESC_NF,
       D.NFE_CHAVE_ACESSO
  FROM VORTA_FIS.CTE_DOCUMENTO D, VORTA_FIS.CTE C, VORTA_FIS.EMPRESA E
 WHERE C.ID_CTE = D.ID_CTE
   AND E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
   AND D.ID_CTE = :ID_CTE
 ORDER BY D.ID_CTE_DOCUMENTO
)sql";

// The components, then the rate: the components' total over the cargo's
// tonnes (unit "01", kilograms) and over its units ("02"), added.
const char* const kServicoDacte = R"sql(
SELECT M.NOME DESCRICAO_TIPO_DESPESA, S.VALOR, S.ID_CTE_SERVICO_COMPONENTE ID_CTE_SERVICO,
       '01' CODIGO_UNIDADE_MEDIDA, 0 TARIFA
  FROM VORTA_FIS.CTE_SERVICO_COMPONENTE S, VORTA_FIS.CTE_COMPONENTE_TRANSPORTE CT,
       VORTA_MAT.MATERIAL M
 WHERE CT.ID_CTE_COMPONENTE_TRANSPORTE = S.ID_CTE_COMPONENTE_TRANSPORTE
   AND M.CODIGO_MATERIAL (+) = CT.CODIGO_MATERIAL
   AND S.ID_CTE = :ID_CTE
UNION ALL
SELECT 'TARIFA', NVL(T.TOTAL, 0) * (CASE WHEN Q.Q01 > 0 THEN 1000 / Q.Q01 ELSE 0 END +
                                   CASE WHEN Q.Q02 > 0 THEN 1 / Q.Q02 ELSE 0 END),
       999999999, '01', 0
  FROM (SELECT SUM(CASE WHEN CG.CODIGO_UNIDADE_MEDIDA = '01' THEN CG.QUANTIDADE END) Q01,
               SUM(CASE WHEN CG.CODIGO_UNIDADE_MEDIDA = '02' THEN CG.QUANTIDADE END) Q02
          FROM VORTA_FIS.CTE_CARGA CG WHERE CG.ID_CTE = :ID_CTE) Q,
       (SELECT SUM(S.VALOR) TOTAL FROM VORTA_FIS.CTE_SERVICO_COMPONENTE S
         WHERE S.ID_CTE = :ID_CTE) T
 ORDER BY 3
)sql";

// Vehicles of one CT-e. Oracle lets a DISTINCT query sort only by what it selects, which is why
// TIPO_RODADO is selected a second time as ORDEM_RODADO though no report item shows it. Sorting it
// downwards puts 03 before 00, so the towing vehicle comes above its trailers, and the plate
// orders those of one kind. A vehicle without an owner's RNTRC shows the one of the CT-e. The
// ORDER BY uses column positions, so a column added in front of them changes the sort.
const char* const kDacteTransportador = R"sql(
SELECT DISTINCT CASE WHEN V.TIPO_RODADO = '00' THEN 'Reboque' ELSE 'Tração' END TIPO_VEICULO,
       DECODE(V.TIPO_RODADO, '00', 'Não Aplicável', '01', 'Truck', '02', 'Toco',
              '03', 'Cavalo Mecânico', '04', 'VAN', '05', 'Utilitário', '06', 'Outros') TIPO_RODADO,
       V.PLACA PLACA_VEICULO, V.UF, NVL(V.PROPRIETARIO_RNTRC, C.MRODO_RNTRC) RNTRC_PROPRIETARIO,
       V.TIPO_RODADO ORDEM_RODADO
  FROM VORTA_FIS.CTE_VEICULO V, VORTA_FIS.CTE C
 WHERE C.ID_CTE = V.ID_CTE
   AND V.ID_CTE = :ID_CTE
 ORDER BY 6 DESC, 3, 4, 5
)sql";

// In this format nn stands for the minutes, as mm is the month: a file made at 14:07:09 has a name
// ending in 140709. Two calls within the same second give the same name.
std::string Dactes() { return "Dactes" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"; }

}  // namespace

// Defined here rather than in the header because deleting the reports and pipelines through their
// smart pointers needs the complete types, which this file includes.
TCTeTransmissao::~TCTeTransmissao() = default;

// ---- print ---------------------------------------------------------------------------------

void TCTeTransmissao::Imprimir() {
  c_.habilitarBotoes(false);
  // Declared right after the buttons are disabled, so that they come back on every way out: the
  // normal end, a refused empty selection or an exception from the manager.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  TQuery& selecao = *selecionarCTe();
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!");
  bool impresso = false;
  std::vector<std::string> naoImpressos;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = selecao.FieldByName("SITUACAO")->AsString();
    // Situations A and C go to the manager whatever their mode. In another situation the mode
    // decides: with mode 1 the number is only noted for the final notice and the loop goes on,
    // with mode 5 or 7, say, the CT-e is printed. Preview draws the line elsewhere, so a change
    // here doesn't carry over to it.
    if (s != "A" && s != "C" && ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) == 1) {
      naoImpressos.push_back(selecao.FieldByName("NUMERO_DOCUMENTO")->AsString());
      continue;
    }
    // The manager's answer is handed to validaException before the CT-e counts as printed. An
    // exception at this point ends the whole loop: the remaining CT-e aren't sent and the closing
    // notice isn't given, though the ones before it have already gone to the printer.
    c_.Manager.validaException(
        c_.Manager.Get("/ManagerAPIWeb/cte/imprime?ChaveNota=" +
                       CodificaURL(selecao.FieldByName("CHAVE_ACESSO")->AsString()) +
                       "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"));
    impresso = true;
  }
  // Both results go into one notice, since a mixed selection can have some CT-e printed and others
  // left out. The flag turns true with the first one printed; the list holds the numbers of those
  // skipped.
  c_.avisarResultadoImpressao(impresso, naoImpressos);
}

// ---- preview -------------------------------------------------------------------------------

void TCTeTransmissao::Preview() {
  // Keys 5 and 25 are the id lists that kDacteConferencia reads. They are emptied before anything
  // can fail, because the reports below run even after an error and would otherwise show ids left
  // from an earlier preview.
  LimpaClausulaIn(5);
  LimpaClausulaIn(25);
  paginaDacte_ = 0;
  c_.habilitarBotoes(false);
  try {
    TQuery& selecao = *selecionarCTe();
    if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!");
    std::vector<std::string> arquivos;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const std::string s = selecao.FieldByName("SITUACAO")->AsString();
      // Splits the selection in two. Situations A and C, and mode 5 in whatever situation, are
      // fetched as PDF from the manager; the rest only leave their id in a list for the reports
      // below. Unlike in Imprimir, a CT-e in another situation with mode 7 is not sent to the
      // manager here.
      if (s == "A" || s == "C" || ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) == 5) {
        // The file is named after the key's digits, never after the manager's text.
        const std::string chave = selecao.FieldByName("CHAVE_ACESSO")->AsString();
        const std::string nome = SomenteNumeros(chave);
        if (nome.empty()) throw Exception("Documento sem chave de acesso.");
        // The answer to this request is used as the address of the PDF. It must pass
        // validaException first, or the text of an error would be taken for an address and given
        // to Baixa. The key goes into the request as stored, escaped for the URL, while only its
        // digits name the file.
        const std::string endereco =
            c_.Manager.Get("/ManagerAPIWeb/cte/imprime?ChaveNota=" + CodificaURL(chave) + "&url=1");
        c_.Manager.validaException(endereco);
        const std::string arquivo = PathInside(Folders::TempFolder(), nome + ".pdf", true);
        c_.Manager.Baixa(Trim(endereco), arquivo);
        arquivos.push_back(arquivo);
      } else {
        // The id goes under key 25 when DOCUMENTO_MANUAL isn't zero and under key 5 otherwise.
        // These numbers must match the CASE on :MANUAL in kDacteConferencia, which picks the same
        // list again.
        InsereClausulaIn(
            ValorOuZero(selecao.FieldByName("DOCUMENTO_MANUAL")->Value()) != 0 ? 25 : 5,
            selecao.FieldByName("ID_CTE")->Value());
      }
    }
    // The downloaded files are merged and opened once, after the whole selection has been gone
    // through. If one CT-e fails, this line isn't reached and none of the PDFs is opened, but the
    // ids already put in the lists are still previewed below. With no file there is nothing to
    // merge.
    if (!arquivos.empty()) AbreArquivo(MesclaPDF(arquivos, Dactes()));
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    // Errors are logged and not passed on, so control continues with the reports. An EAbort is
    // caught before this and leaves no entry in the log.
    c_.exibirLog(e.what(), clRed);
  }
  // Reached after success and after a caught error alike. The loop below disables the buttons
  // again for each report it really shows.
  c_.habilitarBotoes(true);
  // Up to two previews, one after the other: first the ids of key 5 with DacteConferencia, then
  // those of key 25 with ppRCT. Both reports read the same query objects, so the second run closes
  // and reopens the data of the first; they can't be generated side by side.
  for (int manual : {0, 1}) {
    paginaDacte_ = 0;
    Q_DacteConferencia->Close();
    Q_DacteConferencia->ParamByName("MANUAL").SetValue(Variant(manual));
    Q_DacteConferencia->Open();
    // Empty when the list has no ids, and also when none of its CT-e has a driver row, since the
    // query joins the drivers with an inner join. That report is then passed over without a
    // message.
    if (Q_DacteConferencia->IsEmpty()) continue;
    // The report items for these fields carry no format of their own and depend on the one set
    // here: 1234.5 shows with a thousands separator and two decimals, and 0.5 keeps its leading
    // zero. It is set after each Open, for the fields of the result just opened.
    for (const char* campo :
         {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR",
          "VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
      Q_DacteConferencia->FieldByName(campo)->DisplayFormat = "#,0.00";
    TBandedReport& relatorio = manual == 0 ? *DacteConferencia : *ppRCT;
    c_.habilitarBotoes(false);
    ScopeExit botoes([this] { c_.habilitarBotoes(true); });
    VisualizaRelatorio(relatorio);
  }
}

// ---- the conference reports ----------------------------------------------------------------

void TCTeTransmissao::criaDacte() {
  auto consulta = [this](const char* nome, const char* sql) {
    TQuery* q = make<TQuery>(&c_, nome);
    q->DatabaseName = "Data_Base";
    q->SQL.SetText(sql);
    return q;
  };
  Q_DacteConferencia = consulta("Q_DacteConferencia", kDacteConferencia);
  Q_DocDacte = consulta("Q_DocDacte", kDocDacte);
  Q_ServicoDacte = consulta("Q_ServicoDacte", kServicoDacte);
  Q_DacteTransportador = consulta("Q_DacteTransportador", kDacteTransportador);
  pipelineDacte_ = std::make_unique<TDataSetPipeline>(*Q_DacteConferencia);
  pipelineDocDacte_ = std::make_unique<TDataSetPipeline>(*Q_DocDacte);
  pipelineServicoDacte_ = std::make_unique<TDataSetPipeline>(*Q_ServicoDacte);
  pipelineTransportador_ = std::make_unique<TDataSetPipeline>(*Q_DacteTransportador);
  // Both layouts are bound to the same four pipelines; only the flag tells them apart.
  DacteConferencia = criaRelatorioDacte(false);
  ppRCT = criaRelatorioDacte(true);
}

// Builds either layout from one description, so a change to a shared item shows in both. The flag
// alters names and titles, leaves out the access key block for a manual conhecimento and lets the
// rate row print for it. Items are placed at fixed coordinates within their band. The handlers
// keep references to bands and items, which belong to the report on the heap, so returning the
// unique_ptr doesn't move them.
std::unique_ptr<TBandedReport> TCTeTransmissao::criaRelatorioDacte(bool manual) {
  auto r = std::make_unique<TBandedReport>();
  r->Name = manual ? "ppRCT" : "DacteConferencia";
  r->Title = manual ? "CT para Conferência" : "DACTE para Conferência";
  r->PaperName = "A4";
  r->DataPipeline = pipelineDacte_.get();
  // Used as the right edge: items that run to the margin get the rest of the width, such as
  // largura - 159. The printable width must therefore stay above 159, or the last toll voucher
  // field would have no room.
  const double largura = r->PrintableWidth();

  // Per row (CT-e and driver), on a page of its own: the heading and parties,
  // then the components, the documents and the vehicles, then the road modal.
  TReportGroup& linha = r->AddGroup("ID_CTE_MOTORISTA");
  linha.NewPage = true;
  TReportBand& cab = *linha.Header;
  auto rotulo = [](TReportBand& b, const std::string& nome, const std::string& texto, double x,
                   double y, double w = 0) -> TReportItem& {
    TReportItem& l = b.AddLabel(nome, texto, x, y, w, 4);
    l.Font.Size = 6;
    l.Font.Bold = true;
    return l;
  };
  // Returns the item so that a caller can go on to set a font or a display format in the same
  // statement. The field name is plain text: it must match a column or alias of the query behind
  // the band's pipeline, and the compiler doesn't check it.
  auto campo = [](TReportBand& b, const std::string& nome, const std::string& field, double x,
                  double y, double w) -> TReportItem& {
    TReportItem& t = b.AddDBText(nome, field, x, y, w, 4);
    t.Font.Size = 8;
    return t;
  };
  // Heading.
  TReportItem& imagem = cab.Add(TItemKind::Image, manual ? "ppImage4" : "ppImage2", 0, 0, 25, 15);
  TReportItem& imagemDacte = cab.Add(TItemKind::Image, "ppImageDacte", 0, 0, 0, 0);
  imagemDacte.Visible = false;
  r->BeforePrint = [this, &imagem] {
    // Each generation counts its pages from the first, also when the
    // preview prints what it shows.
    paginaDacte_ = 0;
    // Loaded once; a company without a logo prints without one.
    if (!imagem.Picture.Empty()) return;
    // A logo that can't be read must not stop the preview, so the exception ends here and the
    // picture stays empty. The next generation then tries again, as only a loaded picture skips
    // this step.
    try {
      if (std::unique_ptr<RgbImage> l = LogotipoEmpresa()) imagem.Picture = *l;
    } catch (const std::exception&) {
    }
  };
  campo(cab, "ppDBNomeEmpresa", "NOME_EMPRESA", 27, 0, 80).Font.Bold = true;
  campo(cab, "ppDBEnderecoEmpresa", "ENDERECO_EMPRESA", 27, 5, 80);
  rotulo(cab, "ppLabelTelefone", "Telefone", 27, 10);
  campo(cab, "ppDBTelefone", "TELEFONE_EMPRESA", 40, 10, 30);
  rotulo(cab, "ppLabelCEP", "CEP", 72, 10);
  campo(cab, "ppDBCEP", "CEP_EMPRESA", 80, 10, 25);
  TReportItem& titulo = cab.AddLabel("ppLabelTitulo", manual ? "CT" : "DACTE", 110, 0, 30, 6);
  titulo.Font.Size = 12;
  titulo.Font.Bold = true;
  rotulo(cab, "ppLabelSubtitulo",
         manual ? "Conhecimento Transporte "
                : "Documento Auxiliar de Conhecimento Transporte Eletrônico",
         110, 6, 85);
  rotulo(cab, "ppLabelModal", "MODAL", 110, 10);
  rotulo(cab, "ppLabelRodoviario", "RODOVIÁRIO", 122, 10);
  rotulo(cab, "ppLabelModelo", "MODELO", 0, 17);
  campo(cab, "ppDBModelo", "MODELO_DOCUMENTO_FISCAL", 0, 21, 15);
  rotulo(cab, "ppLabelSerie", "SÉRIE", 16, 17);
  campo(cab, "ppDBSerie", "SERIE", 16, 21, 12);
  rotulo(cab, "ppLabelNumero", "NÚMERO", 29, 17);
  campo(cab, "ppDBNumero", "NUMERO_DOCUMENTO", 29, 21, 20);
  rotulo(cab, "ppLabelFL", "FL", 50, 17);
  TReportItem& pagina = cab.AddLabel("ppLabelPagina", "", 50, 21, 12, 4);
  pagina.Font.Size = 8;
  // Besides the page label, this handler opens the component and document queries for the current
  // CT-e. It hangs on the heading because that band is generated before the component block and
  // the documents, which would otherwise print the rows of the preceding CT-e.
  cab.BeforeGenerate = [this, &pagina] { ppHeaderBand1BeforePrint(pagina); };
  rotulo(cab, "ppLabelEmissao", "DATA/HORA EMISSÃO", 63, 17);
  campo(cab, "ppDBEmissao", "DATA_EMISSAO", 63, 21, 35).DisplayFormat = "dd/mm/yyyy hh:nn:ss";
  if (!manual) {
    rotulo(cab, "ppLabelChave", "CHAVE DE ACESSO", 100, 17);
    campo(cab, "ppDBChaveAcesso", "CHAVE_ACESSO", 100, 21, largura - 100);
    rotulo(cab, "ppLabelAutenticidade",
           "Consulta de autenticidade no portal nacional do CT-e, no site da Sefaz Autorizadora,",
           100, 25, largura - 100);
    rotulo(cab, "ppLabelAutenticidade2", "ou em http://www.cte.fazenda.gov.br", 100, 28,
           largura - 100);
  }
  // The three labels read together as one line across the page, marking both layouts as without
  // fiscal value. They fill the strip from 32 to 40, between the heading and the captions that
  // start at 42, so items moved on either side must keep clear of it.
  for (auto [nome, texto, x] :
       {std::tuple{"ppLabelDocumento", "Documento", 40.0}, std::tuple{"ppLabelSem", "sem", 90.0},
        std::tuple{"ppLabelValorFiscal", "Valor Fiscal", 120.0}}) {
    TReportItem& marca = cab.AddLabel(nome, texto, x, 32, 60, 8);
    marca.Font.Size = 16;
    marca.Font.Bold = true;
  }
  // Kind of CT-e and service, taker, payment, CFOP, route.
  rotulo(cab, "ppLabelTipoCTe", "TIPO DO CTe", 0, 42);
  campo(cab, "ppDBTipoCTe", "DESCRICAO_TIPO_CTE", 0, 46, 40);
  rotulo(cab, "ppLabelTipoServico", "TIPO DO SERVIÇO", 42, 42);
  campo(cab, "ppDBTipoServico", "DESCRICAO_TIPO_SERVICO", 42, 46, 45);
  rotulo(cab, "ppLabelTomador", "TOMADOR DO SERVIÇO", 89, 42);
  campo(cab, "ppDBTomadorPapel", "DESCRICAO_TOMADOR", 89, 46, 35);
  rotulo(cab, "ppLabelPagamento", "FORMA DE PAGAMENTO", 126, 42);
  campo(cab, "ppDBPagamento", "DESCRICAO_PAGAMENTO", 126, 46, 30);
  rotulo(cab, "ppLabelCFOP", "CFOP - NATUREZA DE OPERAÇÃO", 0, 51);
  campo(cab, "ppDBCFOP", "CFOP", 0, 55, 95);
  rotulo(cab, "ppLabelOrigem", "ORIGEM DA PRESTAÇÃO", 97, 51);
  campo(cab, "ppDBOrigem", "ORIGEM_PRESTACAO", 97, 55, 48);
  rotulo(cab, "ppLabelDestino", "DESTINO DA PRESTAÇÃO", 147, 51);
  campo(cab, "ppDBDestino", "DESTINO_PRESTACAO", 147, 55, largura - 147);
  // Parties.
  struct Parte {
    // The prefix gives both the item names and the field names: REMETENTE makes the item
    // ppDBREMETENTENome and reads REMETENTE_NOME. The aliases in kDacteConferencia have to keep
    // this pattern; renaming one there breaks a field here that a text search won't find.
    const char *titulo, *prefixo;
    double x, y;
  };
  // Two columns starting at 0 and 100. The furthest item of a block ends at 98 from its left edge,
  // so the left one stops short of the right one. Its lines are 4 apart and end at 81, just above
  // the next parties at 82.
  for (Parte p :
       {Parte{"REMETENTE:", "REMETENTE", 0, 61}, Parte{"DESTINATÁRIO:", "DESTINATARIO", 100, 61}}) {
    const std::string pre = p.prefixo;
    rotulo(cab, "ppLabel" + pre, p.titulo, p.x, p.y);
    campo(cab, "ppDB" + pre + "Nome", pre + "_NOME", p.x + 22, p.y, 75);
    rotulo(cab, "ppLabel" + pre + "Endereco", "ENDEREÇO:", p.x, p.y + 4);
    campo(cab, "ppDB" + pre + "Endereco", pre + "_ENDERECO", p.x + 22, p.y + 4, 75);
    rotulo(cab, "ppLabel" + pre + "Municipio", "MUNICÍPIO:", p.x, p.y + 8);
    campo(cab, "ppDB" + pre + "Municipio", pre + "_MUNICIPIO", p.x + 22, p.y + 8, 40);
    rotulo(cab, "ppLabel" + pre + "CEP", "CEP:", p.x + 64, p.y + 8);
    campo(cab, "ppDB" + pre + "CEP", pre + "_CEP", p.x + 72, p.y + 8, 25);
    rotulo(cab, "ppLabel" + pre + "CNPJ", "CNPJ/CPF:", p.x, p.y + 12);
    campo(cab, "ppDB" + pre + "CNPJ", pre + "_CNPJ_CPF", p.x + 22, p.y + 12, 35);
    rotulo(cab, "ppLabel" + pre + "IE", "INSC.ESTADUAL:", p.x + 58, p.y + 12);
    campo(cab, "ppDB" + pre + "IE", pre + "_IE", p.x + 78, p.y + 12, 20);
    rotulo(cab, "ppLabel" + pre + "UF", "UF:", p.x, p.y + 16);
    campo(cab, "ppDB" + pre + "UF", pre + "_UF", p.x + 22, p.y + 16, 10);
    rotulo(cab, "ppLabel" + pre + "Pais", "PAÍS:", p.x + 34, p.y + 16);
    cab.AddLabel("ppLabel" + pre + "Brasil", "BRASIL", p.x + 44, p.y + 16, 20, 4).Font.Size = 8;
    rotulo(cab, "ppLabel" + pre + "Fone", "FONE:", p.x + 64, p.y + 16);
    campo(cab, "ppDB" + pre + "Fone", pre + "_FONE", p.x + 74, p.y + 16, 24);
  }
  // These parties get a single line each, for which the query supplies only name, city and state.
  // The columns are tight: the name ends at 73, the city starts at 74, and the state ends at 99,
  // one short of the second column.
  for (Parte p :
       {Parte{"EXPEDIDOR:", "EXPEDIDOR", 0, 82}, Parte{"RECEBEDOR:", "RECEBEDOR", 100, 82},
        Parte{"TOMADOR DE SERVIÇO:", "TOMADOR", 0, 87}}) {
    const std::string pre = p.prefixo;
    rotulo(cab, "ppLabel" + pre, p.titulo, p.x, p.y);
    campo(cab, "ppDB" + pre + "Nome", pre + "_NOME", p.x + 28, p.y, 45);
    campo(cab, "ppDB" + pre + "Municipio", pre + "_MUNICIPIO", p.x + 74, p.y, 18);
    campo(cab, "ppDB" + pre + "UF", pre + "_UF", p.x + 93, p.y, 6);
  }
  rotulo(cab, "ppLabelSuframa", "INSC. SUFRAMA DESTINATÁRIO", 100, 87);
  // Cargo.
  rotulo(cab, "ppLabelProduto", "PRODUTO PREDOMINANTE", 0, 93);
  campo(cab, "ppDBProduto", "PRODUTO_PREDOMINANTE", 0, 97, 60);
  rotulo(cab, "ppLabelOutras", "OUTRAS CARACTERÍSTICAS DA CARGA", 62, 93);
  rotulo(cab, "ppLabelValorMercadoria", "VALOR TOTAL DA MERCADORIA", 130, 93);
  campo(cab, "ppDBValorCarga", "VALOR_TOTAL_CARGA", 130, 97, 40);
  rotulo(cab, "ppLabelPesoBruto", "PESO BRUTO(Kg)", 0, 102);
  // Already text when it comes from the query, with four decimals and a comma: 1234.5 arrives as
  // 1234,5000, so a numeric display format has no use here. It is the quantity of the first cargo
  // row, with that row's measure beside it. For CT-e types other than 0 and 3 the join gives no
  // cargo and both fields stay blank.
  campo(cab, "ppDBQCarga", "Q_CARGA", 0, 106, 30);
  campo(cab, "ppDBTpMed", "TPMED", 31, 106, 20);
  rotulo(cab, "ppLabelPesoBase", "PESO BASE CÁLC.(Kg)", 52, 102);
  rotulo(cab, "ppLabelPesoAferido", "PESO AFERIDO (Kg)", 86, 102);
  rotulo(cab, "ppLabelCubagem", "CUBAGEM (M³)", 116, 102);
  rotulo(cab, "ppLabelVolumes", "QTDE.VOLUMES (Un).", 140, 102);
  // Insurance.
  rotulo(cab, "ppLabelSeguradora", "NOME DA SEGURADORA:", 0, 111);
  campo(cab, "ppDBSeguradora", "NOME_SEGURADORA", 30, 111, 60);
  rotulo(cab, "ppLabelResponsavel", "RESPONSÁVEL", 0, 115);
  // The number is turned into a name by the query. A value outside 0 to 5, or a CT-e without
  // insurance, gives null and leaves the field blank.
  campo(cab, "ppDBResponsavel", "RESPONSAVEL", 0, 119, 40);
  rotulo(cab, "ppLabelApolice", "NÚMERO DA APÓLICE", 60, 115);
  campo(cab, "ppDBApolice", "NUMERO_APOLICE", 60, 119, 40);
  rotulo(cab, "ppLabelAverbacao", "NÚM.DA AVERBAÇÃO", 120, 115);
  campo(cab, "ppDBAverbacao", "NUMERO_AVERBACAO", 120, 119, 40);
  // The components of the service's value, each on its row under the
  // captions: the block grows with the rows and the tax block follows it.
  rotulo(cab, "ppLabelComponentes", "COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO", 0, 125);
  rotulo(cab, "ppLabelServicoNome", "NOME", 0, 129);
  rotulo(cab, "ppLabelServicoValor", "VALOR", 62, 129);
  // Ends exactly under the captions at 129, which are 4 high. The component rows begin in the next
  // band, so extra height here would show as a gap between the captions and the first row.
  cab.Height = 133;
  // A child band prints straight after its parent. The chain heading, components, tax is what lets
  // a list of varying length sit in the middle of a layout that otherwise has fixed positions.
  TReportBand& componentes = cab.ChildBand();
  componentes.Height = 0;
  TReportItem& servicos = componentes.Add(TItemKind::SubReport, "ppSubReportServico", 0, 0, 110, 0);
  servicos.Report->DataPipeline = pipelineServicoDacte_.get();
  TReportBand& servico = servicos.Report->DetailBand();
  servico.Height = 4;
  // Runs for every component row and sets Visible either way, so hiding the rate doesn't affect
  // the rows of the next CT-e. The row is known by its text alone, so the literal TARIFA here and
  // the one in kServicoDacte must change together. For a total of 500, 2000 kg and 10 units, that
  // row holds 500 * 1000 / 2000 + 500 / 10 = 300. Its fixed id of 999999999 sorts it after the
  // components.
  servico.BeforeGenerate = [&servico, manual, this] {
    // The rate row is the manual conhecimento's.
    const bool tarifa =
        Q_ServicoDacte->FieldByName("DESCRICAO_TIPO_DESPESA")->AsString() == "TARIFA";
    servico.Visible = manual || !tarifa;
  };
  campo(servico, "ppDBServicoNome", "DESCRICAO_TIPO_DESPESA", 0, 0, 60);
  campo(servico, "ppDBServicoValor", "VALOR", 62, 0, 30).DisplayFormat = "#,0.00";

  // The totals, then the tax.
  TReportBand& imposto = componentes.ChildBand();
  imposto.Height = 23;
  rotulo(imposto, "ppLabelValorTotal", "VALOR TOTAL DO SERVIÇO", 120, 1);
  campo(imposto, "ppDBValorTotal", "VALOR_PREST_SERVICO_TOTAL", 160, 1, 30);
  rotulo(imposto, "ppLabelValorReceber", "VALOR A RECEBER", 120, 5);
  campo(imposto, "ppDBValorReceber", "VALOR_PRESTACAO_SERV_RECEBER", 160, 5, 30);
  rotulo(imposto, "ppLabelImposto", "INFORMAÇÕES RELATIVAS AO IMPOSTO", 0, 10);
  rotulo(imposto, "ppLabelCST", "SITUAÇÃO TIRBUTÁRIA", 0, 14);
  campo(imposto, "ppDBCST", "DESCRICAO_CST_ICMS", 0, 18, 60);
  rotulo(imposto, "ppLabelBase", "BASE DE CÁLCULO", 62, 14);
  campo(imposto, "ppDBBase", "ICMS_BASE_CALCULO", 62, 18, 25);
  rotulo(imposto, "ppLabelAliquota", "ALÍQ.ICMS", 89, 14);
  campo(imposto, "ppDBAliquota", "ICMS_ALIQUOTA", 89, 18, 18);
  rotulo(imposto, "ppLabelValorICMS", "VALOR ICMS", 109, 14);
  campo(imposto, "ppDBValorICMS", "ICMS_VALOR", 109, 18, 25);
  rotulo(imposto, "ppLabelReducao", "% RED.BC.CALC.", 136, 14);
  campo(imposto, "ppDBReducao", "ICMS_ALIQUOTA_REDUCAO", 136, 18, 20);
  rotulo(imposto, "ppLabelICMSST", "ICMST ST", 158, 14);
  campo(imposto, "ppDBICMSST", "VALOR_ICMS_ST", 158, 18, 20);

  // The road modal closes each row, after its documents.
  TReportGroup& modal = r->AddGroup("ID_CTE_MOTORISTA");
  modal.Header->Visible = false;

  // The documents.
  TReportBand& documentos = r->DetailBand();
  documentos.Height = 6;
  rotulo(documentos, "ppLabelTpDoc", "TP DOC.", 0, 1);
  rotulo(documentos, "ppLabelCnpjEmitente", "CNPJ/CPF EMITENTE", 15, 1);
  rotulo(documentos, "ppLabelSerieNro", "SÉRIE/NRO. DOCUMENTO", 60, 1);
  TReportItem& docs =
      documentos.Add(TItemKind::SubReport, "ppSubReportDocumentos", 0, 5, largura, 0);
  // Reads the query that the heading's handler has opened for this CT-e, so the detail band needs
  // no query handling of its own.
  docs.Report->DataPipeline = pipelineDocDacte_.get();
  TReportBand& doc = docs.Report->DetailBand();
  doc.Height = 4;
  campo(doc, "ppDBTpDoc", "TP_DOC", 0, 0, 14);
  TReportItem& descricao = campo(doc, "ppDBDocumentoDescricao", "DESC_NF", 60, 0, 40);
  TReportItem& cnpj = campo(doc, "ppDBcpfEmitente", "RETIRADA_CNPJ", 15, 0, 40);
  // Lies over the issuer's field at 15 and the series and number at 60, as the key text needs the
  // whole width. The handler below must therefore never show both sets in one row.
  TReportItem& chave = campo(doc, "ppDBChave", "DESC_DOC_NFE", 15, 0, largura - 15);
  doc.BeforeGenerate = [this, &descricao, &cnpj, &chave] {
    // A paper note shows its series and number and its issuer; an NF-e its key.
    const bool nfe = !Q_DocDacte->FieldByName("NFE_CHAVE_ACESSO")->IsNull();
    descricao.Visible = !nfe;
    cnpj.Visible = !nfe;
    chave.Visible = nfe;
  };

  // The road modal, the vehicles, toll voucher and driver.
  TReportBand& rodo = *modal.Footer;
  rodo.Height = 60;
  // Opens the vehicles just before the band that holds their sub-report is generated. It uses the
  // id of the main query's current row, so that query must still stand on the row being closed.
  rodo.BeforeGenerate = [this] { ppDetailBand4BeforePrint(); };
  rotulo(rodo, "ppLabelObservacoes", "OBSERVAÇÕES", 0, 1);
  // Added directly and not through campo, since the remarks use a smaller font and run across the
  // full width.
  TReportItem& obs = rodo.AddDBText("ppDBObservacoes", "OBSERVACOES_GERAIS", 0, 5, largura, 4);
  obs.Font.Size = 7;
  rotulo(rodo, "ppLabelModalRodoviario",
         "INFORMAÇÕES ESPECÍFICAS DO MODAL RODOVIÁRIO - CARGA FRACIONADA", 0, 11);
  rotulo(rodo, "ppLabelRNTC", "RNTC DA EMPRESA", 0, 15);
  campo(rodo, "ppDBRNTRC", "MRODO_RNTRC", 0, 19, 25);
  rotulo(rodo, "ppLabelCIOT", "CIOT", 27, 15);
  campo(rodo, "ppDBCIOT", "REGISTRO_CIOT", 27, 19, 30);
  rotulo(rodo, "ppLabelLotacao", "LOTAÇÃO", 59, 15);
  campo(rodo, "ppDBLotacao", "MRODO_LOTACAO", 59, 19, 12);
  // The delivery date's caption ends before the legislation notice begins.
  rotulo(rodo, "ppLabelPrevisao", "DATA PREVISTA DE ENTREGA", 72, 15);
  campo(rodo, "ppDBPrevisao", "MRODO_DATA_PREVISAO_ENTREGA", 72, 19, 25).DisplayFormat =
      "dd/mm/yyyy";
  rotulo(rodo, "ppLabelLegislacao",
         "ESSE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE", 106, 15,
         largura - 106);
  rotulo(rodo, "ppLabelLegislacao2", "RODOVIÁRIO EM VIGOR", 106, 19);
  rotulo(rodo, "ppLabelConjunto", "IDENTIFICAÇÃO DO CONJUTO DO TRANSPORTADOR", 0, 24);
  rotulo(rodo, "ppLabelVeiculoTipo", "TIPO", 0, 28);
  rotulo(rodo, "ppLabelVeiculoPlaca", "PLACA", 20, 28);
  rotulo(rodo, "ppLabelVeiculoUF", "UF", 40, 28);
  rotulo(rodo, "ppLabelVeiculoRNTRC", "RNTRC", 50, 28);
  // The rows start at 32, under their captions, and grow downwards. The width of 90 keeps them
  // left of the toll voucher and driver fields, which begin at 95 in the same band.
  TReportItem& veiculos = rodo.Add(TItemKind::SubReport, "ppSubReportVeiculos", 0, 32, 90, 0);
  veiculos.Report->DataPipeline = pipelineTransportador_.get();
  TReportBand& veiculo = veiculos.Report->DetailBand();
  veiculo.Height = 4;
  campo(veiculo, "ppDBVeiculoTipo", "TIPO_VEICULO", 0, 0, 19);
  campo(veiculo, "ppDBVeiculoPlaca", "PLACA_VEICULO", 20, 0, 19);
  campo(veiculo, "ppDBVeiculoUF", "UF", 40, 0, 9);
  campo(veiculo, "ppDBVeiculoRNTRC", "RNTRC_PROPRIETARIO", 50, 0, 30);
  rotulo(rodo, "ppLabelValePedagio", "INFORMAÇÕES REFERENTES AO VALE-PEDÁGIO", 95, 24);
  rotulo(rodo, "ppLabelFornecedora", "FORNECEDORA CNPJ", 95, 28);
  campo(rodo, "ppDBFornecedora", "CNPJ_FORNECEDOR", 95, 32, 30);
  rotulo(rodo, "ppLabelComprovante", "NÚMERO COMPROVANTE", 127, 28);
  campo(rodo, "ppDBComprovante", "NUMERO_COMPROVANTE", 127, 32, 30);
  rotulo(rodo, "ppLabelResponsavelCNPJ", "RESPONSÁVEL CNPJ", 159, 28);
  campo(rodo, "ppDBResponsavelCNPJ", "CNPJ_RESPONSAVEL", 159, 32, largura - 159);
  rotulo(rodo, "ppLabelMotorista", "NOME DO MOTORISTA", 95, 38);
  campo(rodo, "ppDBMotorista", "NOME_MOTORISTA", 95, 42, 60);
  rotulo(rodo, "ppLabelCPFMotorista", "CPF DO MOTORISTA", 157, 38);
  campo(rodo, "ppDBCPFMotorista", "CPF_MOTORISTA", 157, 42, largura - 157);
  rotulo(rodo, "ppLabelLacres", "IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO", 95, 47);
  rotulo(rodo, "ppLabelUsoEmissor", "USO EXCLUSIVO DO EMISSOR DO CTe", 0, 53);
  rotulo(rodo, "ppLabelFisco", "RESERVADO AO FISCO", 100, 53);
  return r;
}

void TCTeTransmissao::ppHeaderBand1BeforePrint(TReportItem& ppLabelPagina) {
  // The id ties the secondary queries to the CT-e being printed. The heading comes once per
  // driver, so for a CT-e with two drivers the same rows are fetched twice; that also puts both
  // queries back on their first row for the second page.
  const Variant id = Q_DacteConferencia->FieldByName("ID_CTE")->Value();
  for (TQuery* q : {Q_DocDacte, Q_ServicoDacte}) {
    // A parameter takes effect only when the query is opened, so each one is closed, given the new
    // id and opened again. Without the Close, the rows of the previous CT-e would remain.
    q->Close();
    q->ParamByName("ID_CTE").SetValue(id);
    q->Open();
  }
  // Counts the headings generated since BeforePrint last set the counter to zero.
  ++paginaDacte_;
  ppLabelPagina.Caption = "1/" + IntToStr(paginaDacte_);
}

void TCTeTransmissao::ppDetailBand4BeforePrint() {
  // The same close, bind and open sequence as in the heading's handler, kept apart because only
  // the closing band uses the vehicles.
  Q_DacteTransportador->Close();
  Q_DacteTransportador->ParamByName("ID_CTE").SetValue(
      Q_DacteConferencia->FieldByName("ID_CTE")->Value());
  Q_DacteTransportador->Open();
}

}  // namespace vorta
