// The occurrence report of one title, "Título a Receber Manual": shown on
// screen, or printed to a PDF stored with the title when it is sent for
// approval.
#include <filesystem>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Outer joins keep the title when it has no bank, agent, issuer or other related row; Oracle joins
// a null as empty text, so such a line prints just " - ". A company code of 7 prints as "(07)".
// VALOR_ATUALIZADO is worked out for the date passed in HOJE, while ARQUIVO uses the server's
// clock to the second, which keeps file names of successive reports apart.
constexpr const char* kSqlRelatorio = R"sql(
SELECT /*PRG #4049*/ T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER CHAVE,
       '(' || LPAD(T.CODIGO_EMPRESA_LOCAL, 2, '0') || ') ' || EL.RAZAO_SOCIAL LOCAL,
       '(' || LPAD(T.CODIGO_EMPRESA, 2, '0') || ') ' || EM.RAZAO_SOCIAL EMPRESA,
       T.CODIGO_ESPECIE || ' - ' || ES.DESCRICAO ESPECIE,
       T.CODIGO_CLIENTE || ' - ' || CL.RAZAO_SOCIAL CLIENTE,
       T.CODIGO_CLIENTE_EMITENTE || ' - ' || EMI.RAZAO_SOCIAL EMITENTE,
       T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL AGENTE,
       T.CODIGO_EMPENHO || ' - ' || E.DESCRICAO CONTA_CONTABIL,
       T.CODIGO_BANCO || ' - ' || B.NOME BANCO, CC.NUMERO_CONTA || ' - ' || CC.NOME CONTA_CORRENTE,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO MOEDA, T.VALOR, T.MULTA,
       T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) VALOR_ATUALIZADO,
       T.USUARIO_CRIACAO, T.DATA_CRIACAO, T.OBSERVACAO,
       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE, 'ddmmyyyy_hh24miss') ARQUIVO
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIS.EMPRESA EL, VORTA_FIS.EMPRESA EM, VORTA_FIN.ESPECIE_TITULO ES,
       VORTA_FIN.CLIENTE CL, VORTA_FIN.CLIENTE EMI, VORTA_FIN.REPRESENTANTE R, VORTA_GER.EMPENHO E,
       VORTA_FIN.BANCO B, VORTA_FIN.CONTA_CORRENTE CC, VORTA_FIN.INDICE I
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE
   AND EL.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA_LOCAL
   AND EM.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA
   AND ES.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND CL.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE
   AND EMI.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE_EMITENTE
   AND R.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE
   AND E.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO
   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQUENCIAL_CONTA_CORRENTE
   AND I.CODIGO_INDICE (+) = T.CODIGO_INDICE
)sql";

// One attachment row per title: the newest report replaces the last one.
constexpr const char* kSqlGuardaAnexo = R"sql(
BEGIN
  UPDATE /*PRG #4049*/ VORTA_FIN.TITULO_RECEBER_ANEXO
     SET NOME_RELATORIO = :NOME_RELATORIO, RELATORIO_APROVACAO = :RELATORIO_APROVACAO
   WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER;
  IF SQL%NOTFOUND THEN
    INSERT INTO VORTA_FIN.TITULO_RECEBER_ANEXO
      (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)
    VALUES (VORTA_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_RELATORIO,
            :RELATORIO_APROVACAO);
  END IF;
END;
)sql";

}  // namespace

// Builds the report in code and sends it one of two ways. With GeraArquivo equal to 1 it prints to
// a temporary PDF, stores the bytes with the title and deletes the file; any other value opens the
// preview and stores nothing.
void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, TDateTime Data, int GeraArquivo) {
  // 1.
  auto q = AbreQuery(kSqlRelatorio, {{"CHAVE", Variant(Chave)}, {"HOJE", Variant(Data)}});
  // 2.
  if (q->IsEmpty()) {
    // Only a call with 0 tells the user that nothing was found; otherwise the method returns
    // silently, with no file and no attachment.
    if (GeraArquivo == 0) MessageDlg("Não Existe dados para ser impresso.", mtInformation, {mbOK});
    return;
  }
  // The report, its pipeline and the query are local to this method, so printing or preview must
  // be finished before it returns.
  TBandedReport ppReport_Ocorrencia;
  ppReport_Ocorrencia.Name = "ppReport_Ocorrencia";
  ppReport_Ocorrencia.Title = "Título a Receber Manual";
  TDataSetPipeline dados(*q);
  ppReport_Ocorrencia.DataPipeline = &dados;
  TReportBand& cabecalho = ppReport_Ocorrencia.PageHeaderBand();
  cabecalho.Height = 20;
  // Only the space is reserved here; the picture is loaded by the BeforePrint handler below.
  TReportItem& logo = cabecalho.Add(TItemKind::Image, "ppLogotipo", 0, 0, 30, 15);
  cabecalho.AddLabel("ppTitulo", "Título a Receber Manual", 60, 2, 90, 7).Font.Bold = true;
  TReportBand& detalhe = ppReport_Ocorrencia.DetailBand();
  struct TLinha {
    const char* Rotulo;
    const char* Campo;
  };
  // The order here is the order on paper. Each Campo must match a column or alias of
  // kSqlRelatorio, so a new line needs its column in the query as well.
  static const TLinha kLinhas[] = {
      {"Local", "LOCAL"},
      {"Chave", "CHAVE"},
      {"Número", "NUMERO_TITULO"},
      {"Empresa", "EMPRESA"},
      {"Espécie", "ESPECIE"},
      {"Cliente", "CLIENTE"},
      {"Emitente", "EMITENTE"},
      {"Agente", "AGENTE"},
      {"Conta Contábil", "CONTA_CONTABIL"},
      {"Banco", "BANCO"},
      {"Conta Corrente", "CONTA_CORRENTE"},
      {"Movimento", "DATA_EMISSAO"},
      {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
      {"Vencimento", "DATA_VENCIMENTO"},
      {"Moeda", "MOEDA"},
      {"Valor", "VALOR"},
      {"Multa", "MULTA"},
      {"Mora Diária", "MORA_DIARIA"},
      {"Desconto", "DESCONTO"},
      {"%        Até", "DATA_DESCONTO"},
      {"Abatimento", "ABATIMENTO"},
      {"Valor Atualizado", "VALOR_ATUALIZADO"},
      {"Criação", "USUARIO_CRIACAO"},
      {"Observação", "OBSERVACAO"},
  };
  double y = 0;
  for (const TLinha& l : kLinhas) {
    detalhe.AddLabel(std::string("ppRotulo") + l.Campo, l.Rotulo, 0, y, 40);
    TReportItem& campo = detalhe.AddDBText(std::string("ppDB") + l.Campo, l.Campo, 42, y, 150);
    // rfind with position 0 is a prefix test, so it catches both VALOR and VALOR_ATUALIZADO.
    // These, MULTA and ABATIMENTO print with a thousands separator and two decimals; MORA_DIARIA
    // and DESCONTO keep their default format.
    if (std::string(l.Campo).rfind("VALOR", 0) == 0 || std::string(l.Campo) == "MULTA" ||
        std::string(l.Campo) == "ABATIMENTO")
      campo.DisplayFormat = ",0.00";
    y += 6;
  }
  // The band grows with the table: 24 lines at a step of 6 give a height of 144.
  detalhe.Height = y;
  TReportBand& rodape = ppReport_Ocorrencia.PageFooterBand();
  rodape.AddLabel("ppEmissao", "Emissão:", 0, 0, 18);
  rodape.AddSystemVar("ppDataHora", TSystemVar::PrintDateTime, 18, 0, 40);
  rodape.AddLabel("ppPaginaRotulo", "Página:", 100, 0, 15);
  rodape.AddSystemVar("ppPagina", TSystemVar::PageNo, 115, 0, 15);
  rodape.AddLabel("ppUsuario", "Usuário: " + UsuarioAtual(), 140, 0, 60);
  // A logo that cannot be loaded must not stop the report, so every exception is dropped and the
  // page prints without it. The handler holds a reference to the image item, which belongs to the
  // report.
  ppReport_Ocorrencia.BeforePrint = [&logo] {
    try {
      if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
    } catch (...) {
    }
  };
  if (GeraArquivo != 1) {
    // 4.
    ppReport_Ocorrencia.DeviceType = "Preview";
    VisualizaRelatorio(ppReport_Ocorrencia);
    return;
  }
  // 3. The file is deleted only once its row was written.
  const std::string nome = q->FieldByName("ARQUIVO")->AsString() + ".PDF";
  const std::string caminho = (std::filesystem::path(Folders::TempFolder()) / nome).string();
  ppReport_Ocorrencia.DeviceType = "PDFFile";
  ppReport_Ocorrencia.FileName = caminho;
  // Without this the print dialog would interrupt the sending for approval.
  ppReport_Ocorrencia.ShowPrintDialog = false;
  ppReport_Ocorrencia.Print();
  // Print must have completed the PDF before its bytes are read. The row keeps the bare file name,
  // not the temporary path.
  ExecutaSQL(kSqlGuardaAnexo, {{"SEQUENCIAL_TITULO_RECEBER", Variant(Chave)},
                               {"NOME_RELATORIO", Variant(nome)},
                               {"RELATORIO_APROVACAO", Variant(ReadFileBytes(caminho))}});
  // This form of remove throws when the file exists but cannot be deleted, and by then the
  // attachment has already been written; a file that is already gone is not an error.
  std::filesystem::remove(caminho);
}

}  // namespace vorta
