// The freight letter of the selected trip CT-e carried by a subcontracted
// truck owner, each emission recorded and reprints left to named users,
// the CIOT header switch of carriers that ask for it, the trip's fuel
// orders, and the incoming notes of the letters handled.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/cte/U_ReimpressaoCartaFrete.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// One row per letter and driver of the CT-e under the key, unless the
// subcontractor is the plant's own fleet (a carrier with a company's CNPJ).
const char* const kCartaFrete = R"sql(
SELECT CF.SEQUENCIAL_CARTA_FRETE, C.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO,
       LPAD(C.SERIE || C.NUMERO_DOCUMENTO, 13, '0') NUMERO_CARTA_FRETE, C.DATA_EMISSAO,
       VP.ID_CTE_VIAGEM, VP.REGISTRO_CIOT, C.EMITENTE_ID_ENTIDADE,
       NVL(CF.TOTAL_SUBCONTRATACAO, 0) TOTAL_SUBCONTRATACAO,
       NVL(VP.VALOR_SEGURO_CARTA_FRETE, 0) VALOR_SEGURO,
       NVL(VP.VALOR_PEDAGIO_CARTA_FRETE, 0) VALOR_PEDAGIO,
       NVL(C.SUBCONTRATADO_VALOR_INSS, 0) VALOR_INSS,
       NVL(C.SUBCONTRATADO_VALOR_SEST_SENAT, 0) VALOR_SISTSENAT,
       NVL(C.SUBCONTRATADO_VALOR_IRRF, 0) VALOR_IRRF,
       NVL(C.SUBCONTRATADO_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,
       CF.VALOR_SUBCONTRATACAO VALOR_COMBINADO, CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA,
       CF.TIPO_TOLERANCIA, NVL(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,
       CASE WHEN CF.TIPO_TOLERANCIA = 'T' THEN '[X] Total' ELSE '[ ] Total' END QUEBRA_TOTAL,
       CASE WHEN CF.TIPO_TOLERANCIA = 'P' THEN '[X] Diferença' ELSE '[ ] Diferença' END
         QUEBRA_DIFERENCA,
       NVL(CF.TOTAL_SUBCONTRATACAO, 0) - NVL(C.SUBCONTRATADO_VALOR_INSS, 0)
         - NVL(C.SUBCONTRATADO_VALOR_SEST_SENAT, 0) - NVL(C.SUBCONTRATADO_ADIANTAMENTO, 0)
         - NVL(VP.VALOR_PEDAGIO_CARTA_FRETE, 0) - NVL(C.SUBCONTRATADO_VALOR_IRRF, 0)
         - NVL(VP.VALOR_SEGURO_CARTA_FRETE, 0) SALDO_RECEBER,
       (SELECT MAX(F.NOME) FROM VORTA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(USER)) FUNCINARIO,
       EMI.NOME EMITENTE_RAZAO_SOCIAL, EMI.NOME_FANTASIA EMITENTE_NOME_FANTASIA,
       EMI.CNPJ_CPF EMITENTE_CNPJ, EMI.INSCRICAO_ESTADUAL EMITENTE_INSCRICAO_ESTADUAL,
       EMI.ENDERECO || ' - ' || EMI.NUMERO EMITENTE_LOGRADOURO_COMPLETO,
       EMI.CEP || ' - ' || EMI.CIDADE || ' - ' || EMI.UF EMITENTE_CEP_COMPLETO,
       TOM.NOME TOMADOR_NOME, TOM.CNPJ_CPF TOMADOR_CNPJ,
       MO.NOME MOTORISTA_NOME, MO.CPF MOTORISTA_CPF, ME.RG_INSCRICAO MOTORISTA_RG,
       ME.TELEFONE MOTORISTA_FONE, ME.CIDADE MOTORISTA_CIDADE, ME.UF MOTORISTA_UF,
       FU.CNH MOTORISTA_CNH, FU.VALIDADE_CNH MOTORISTA_VALIDADE_CNH, FU.PIS MOTORISTA_PIS,
       SUB.NOME SUBCONTRATADO_NOME, SUB.ENDERECO || ', ' || SUB.NUMERO SUBCONTRATADO_ENDERECO,
       SUB.CIDADE SUBCONTRATADO_CIDADE, SUB.UF SUBCONTRATADO_UF,
       SUB.TELEFONE SUBCONTRATADO_FONE, SUB.CNPJ_CPF SUBCONTRATADO_CPF_CNPJ,
       NVL(SUB.RG_INSCRICAO, SUB.INSCRICAO_ESTADUAL) SUBCONTRATADO_RG_IE,
       EXP.NOME || ' - ' || EXP.ENDERECO EXPEDIDOR, REC.NOME || ' - ' || REC.ENDERECO RECEBEDOR,
       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,
       C.VALOR_PRESTACAO_SERVICO_TOTAL
  FROM VORTA_FIS.CTE C
  JOIN VORTA_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE
  JOIN VORTA_FIS.CTE_MOTORISTA MO ON MO.ID_CTE = C.ID_CTE
  LEFT JOIN VORTA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = MO.CODIGO_FUNCIONARIO
  LEFT JOIN VORTA_VEN.ENTIDADE ME ON ME.ID_ENTIDADE = FU.ID_ENTIDADE
  LEFT JOIN VORTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
  LEFT JOIN VORTA_VEN.ENTIDADE EMI ON EMI.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE SUB ON SUB.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE EXP ON EXP.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE REC ON REC.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE
  LEFT JOIN VORTA_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE,
                                          1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,
                                          3, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE)
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = :CHAVE)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.EMPRESA E
                    WHERE VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(SUB.CNPJ_CPF))
 ORDER BY C.NUMERO_DOCUMENTO, CF.SEQUENCIAL_CARTA_FRETE, MO.ID_CTE_MOTORISTA
)sql";

// A CT-e's letter counts as printed once it has an emission.
const char* const kCartaImpressa = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_FIS.CTE_CARTA_FRETE CF, VORTA_FIS.CTE_CARTA_FRETE_EMISSAO EM
 WHERE EM.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE
   AND CF.ID_CTE = :ID_CTE
)sql";

// Each emission is a new row, so a letter may have several. kCartaImpressa counts these rows per
// CT-e, and a single row is enough for imprimeCartaFrete to treat the CT-e as a reprint from then
// on.
const char* const kRegistrarEmissao = R"sql(
INSERT INTO VORTA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE,
       USUARIO, DATA)
VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)
)sql";

// The right is the presence of a row for the database session's own user. COUNT(*) without a GROUP
// BY returns one row even when nothing matches, so the caller can read QUANTIDADE without testing
// for an empty result.
const char* const kUsuarioSegundaVia = R"sql(
SELECT COUNT(*) QUANTIDADE FROM VORTA_FIS.PARAMETROS_USUARIO_2VIA WHERE USUARIO = TRIM(USER)
)sql";

// Whether the CT-e's emitter (a carrier) asks for the CIOT header rule.
const char* const kRetirarCabecalho = R"sql(
SELECT NVL(MAX(P.RETIRAR_CABECALHO_CARTA_FRETE), 0) RETIRAR
  FROM VORTA_VEN.PARAMETROS P, VORTA_VEN.TRANSPORTADORA T
 WHERE P.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
   AND T.ID_ENTIDADE = :EMITENTE_ID_ENTIDADE
)sql";

// The CT-e's documents: the paper note's number, or the NF-e's from its key.
const char* const kNotasCarta = R"sql(
SELECT NVL(TO_CHAR(D.NUMERO_DOCUMENTO), SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9)) NOTA
  FROM VORTA_FIS.CTE_DOCUMENTO D
 WHERE D.ID_CTE = :ID_CTE
 ORDER BY D.ID_CTE_DOCUMENTO
)sql";

// The trip's vehicles 1 to 4, each with its asset's make (else the start of
// its description) and where its plate is registered.
const char* const kVeiculosViagem = R"sql(
SELECT EQ.NUMERO_PLACA PLACA, NVL(MB.DESCRICAO, SUBSTR(EQ.DESCRICAO, 1, 30)) MARCA,
       EQ.CIDADE_PLACA CIDADE, EQ.UF_PLACA UF
  FROM VORTA_FIS.CTE_VIAGEM V
  JOIN VORTA_FRO.EQUIPAMENTO EQ
    ON EQ.CODIGO_EQUIPAMENTO IN (V.CODIGO_VEICULO_1, V.CODIGO_VEICULO_2, V.CODIGO_VEICULO_3,
                                 V.CODIGO_VEICULO_4)
  LEFT JOIN VORTA_FIS.BEM B ON B.ID_BEM = EQ.ID_BEM
  LEFT JOIN VORTA_FIS.MARCA_BEM MB ON MB.ID_MARCA_BEM = B.ID_MARCA_BEM
 WHERE V.ID_CTE_VIAGEM = :ID_CTE_VIAGEM
 ORDER BY CASE EQ.CODIGO_EQUIPAMENTO WHEN V.CODIGO_VEICULO_1 THEN 1 WHEN V.CODIGO_VEICULO_2 THEN 2
                                     WHEN V.CODIGO_VEICULO_3 THEN 3 ELSE 4 END
)sql";

// A CT-e whose trip names no fleet vehicle: the vehicles the CT-e carries,
// traction first.
const char* const kVeiculosCarta = R"sql(
SELECT V.PLACA, SUBSTR(V.CODIGO_EQUIPAMENTO, 1, 30) MARCA, NULL CIDADE, V.UF
  FROM VORTA_FIS.CTE_VEICULO V
 WHERE V.ID_CTE = :ID_CTE
 ORDER BY CASE WHEN V.TIPO_RODADO = '00' THEN 1 ELSE 0 END, V.ID_CTE_VEICULO
)sql";

// The cargo's quantities with their units.
const char* const kQuantidadesCarta = R"sql(
SELECT G.QUANTIDADE, NVL(G.TIPO_MEDIDA, G.CODIGO_UNIDADE_MEDIDA) UNIDADE
  FROM VORTA_FIS.CTE_CARGA G
 WHERE G.ID_CTE = :ID_CTE
 ORDER BY G.ID_CTE_CARGA
)sql";

// The trips' fuel orders still open (not cancelled, without an incoming
// note) of the non-manual CT-e under key 5.
const char* const kViagemAbastecimento = R"sql(
SELECT A.CODIGO_ORDEM_ABASTECIMENTO, E.RAZAO_SOCIAL EMITENTE_NOME,
       'CNPJ: ' || E.CGC || ' Insc. Estadual: ' || E.INSCRICAO_ESTADUAL EMITENTE_DOCUMENTOS,
       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.CIDADE || ' - ' || E.UF EMITENTE_ENDERECO,
       'Fone: ' || E.TELEFONE EMITENTE_FONE,
       P.NOME POSTO_NOME, P.CIDADE || ' - ' || P.UF POSTO_LOCAL, A.PLACA,
       'Motorista: ' || MO.NOME MOTORISTA, 'CPF: ' || MO.CPF MOTORISTA_CPF,
       CASE WHEN NVL(A.COMPLETAR_TANQUE, 0) = 1 THEN 'COMPLETAR O TANQUE'
            ELSE TO_CHAR(A.QUANTIDADE) || ' LITROS' END QUANTIDADE,
       A.COMBUSTIVEL,
       (SELECT MAX(F.NOME) FROM VORTA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(USER)) GERENTE,
       TRUNC(SYSDATE) DATA_ATUAL,
       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR
  FROM VORTA_FIS.CTE C
  JOIN VORTA_FIS.CTE_VIAGEM V ON V.ID_CTE = C.ID_CTE
  JOIN VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM
  LEFT JOIN VORTA_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
  LEFT JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = A.ID_ENTIDADE_POSTO
  LEFT JOIN VORTA_FIS.CTE_MOTORISTA MO
    ON MO.ID_CTE_MOTORISTA = (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM VORTA_FIS.CTE_MOTORISTA M2
                               WHERE M2.ID_CTE = C.ID_CTE)
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)
   AND A.DATA_CANCELAMENTO IS NULL
   AND A.USUARIO_CANCELAMENTO IS NULL
   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL
   AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0
 ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO
)sql";

// An anonymous PL/SQL block keyed by the CT-e, not by the letter. The parameter name id_cte has to
// match the one passed in geraNotaEntradaCartaFrete.
const char* const kGerarNotaEntrada = R"sql(
BEGIN VORTA_FIS.PKG_CTE.gerar_nota_entrada_carta_frete(:id_cte); END;
)sql";

// The texts of the three notices, by whether the letter is under a CIOT.
struct Avisos {
  // The order of these fields matters: AvisosCarta fills them by position, and
  // ppCartaFreteBeforePrint sends them to ppMemo1, ppMemo2 and ppMemo3, which stand on the first,
  // second and third copy of the letter.
  std::string adiantamento, motorista, carta;
};

// Expects the registration already trimmed, because only an empty string counts as having none. A
// value made of blanks would select the CIOT text with nothing after the colon.
Avisos AvisosCarta(const std::string& ciot) {
  if (!ciot.empty()) {
    const std::string texto =
        "A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\n"
        "REGISTRO NO CIOT: " +
        ciot;
    // Under a CIOT the three copies carry the same notice, which ends with the registration
    // itself.
    return {texto, texto, texto};
  }
  return {
      "A T E N Ç Ã O\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\n"
      "PLACA E DADOS DO MOTORISTA",
      "A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE",
      "A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO"};
}

// On the default printer without a dialog, or in the preview window.
void Emite(TBandedReport& relatorio, bool imprimir) {
  // Print and preview run the same report object with its events, so whatever an event sets on the
  // items shows up in both.
  if (imprimir) {
    relatorio.DeviceType = "Printer";
    relatorio.ShowPrintDialog = false;
    relatorio.Print();
    return;
  }
  VisualizaRelatorio(relatorio);
}

}  // namespace

// ---- freight letters ---------------------------------------------------------------------

void TCTeTransmissao::imprimeCartaFrete(bool p_imprimir) {
  // Two lists of CT-e ids are rebuilt on every call: key 5 takes those whose letter already has an
  // emission, key 6 those without one. Ids left from an earlier run would otherwise be printed
  // along with the present selection.
  LimpaClausulaIn(5);
  LimpaClausulaIn(6);
  c_.habilitarBotoes(false);
  // Gives the buttons back on any way out of the method, an exception from a query or from the
  // report included.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  TQuery& selecao = *selecionarCTe();
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para ser Impresso!");
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // Only a CT-e with FORMA_EMISSAO 1 has to be in situation A. With 1 and another situation it
    // is reported and skipped while the rest of the selection goes on; with any other
    // FORMA_EMISSAO it passes whatever its situation.
    if (selecao.FieldByName("SITUACAO")->AsString() != "A" &&
        ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) == 1) {
      MessageDlg("O CT-e " + selecao.FieldByName("NUMERO_DOCUMENTO")->AsString() +
                     " Não esta com situação Autorizada! Por favor Verifique.",
                 mtWarning, {mbOK});
      continue;
    }
    const Variant id = selecao.FieldByName("ID_CTE")->Value();
    Owned<TQuery> impressa = AbreQuery(kCartaImpressa, {{"ID_CTE", id}});
    // The CT-e goes into exactly one of the two lists. With an emission count of 0 it goes under
    // key 6 as a first print, with 1 or more under key 5 as a reprint.
    InsereClausulaIn(ValorOuZero(impressa->FieldByName("QUANTIDADE")->Value()) > 0 ? 5 : 6, id);
  }
  // Both queries hold the same SQL, and only CHAVE tells them apart. They are closed first so that
  // opening runs them again on the lists just filled. They also stay open after printing, because
  // geraNotaEntradaCartaFrete walks their rows later.
  for (auto [q, chave] : {std::pair{Q_CartaFreteImpressa, 5}, std::pair{Q_CartaFrete, 6}}) {
    q->Close();
    q->ParamByName("CHAVE").SetValue(Variant(chave));
    q->Open();
  }
  // First prints go before reprints, and one call can produce both reports. The split was settled
  // in the loop above, before any emission is recorded here, so a letter registered now is not
  // offered as a reprint in the same call. If the query left out every CT-e of a list, that half
  // is skipped without a message.
  if (!Q_CartaFrete->IsEmpty()) {
    // A previewed letter counts as printed too.
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      registrarImpressaoCartaFrete(Q_CartaFrete->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value());
    // The flag is a member and keeps its value between calls. Without this reset, a first print
    // that follows a draft reprint would come out marked "Sem Valor".
    rascunhoCartaFrete_ = false;
    imprimirRelatorioCartaFrete(p_imprimir, *Q_CartaFrete);
  }
  if (!Q_CartaFreteImpressa->IsEmpty()) reimprimirCartaFrete(p_imprimir);
}

// Records one emission of the letter whose SEQUENCIAL_CARTA_FRETE is given, with a new sequence
// number, the current user and the server's date and time. It only writes the row; deciding
// whether an output counts as an emission is left to the callers.
void TCTeTransmissao::registrarImpressaoCartaFrete(const Variant& sequencial) {
  ExecutaSQL(kRegistrarEmissao,
             {{"ID_CTE_CARTA_FRETE_EMISSAO",
               Variant(ProximoSequencial("VORTA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"))},
              {"ID_CTE_CARTA_FRETE", sequencial},
              {"USUARIO", Variant(UsuarioAtual())},
              {"DATA", Variant(DataHoraServidor())}});
}

// Has three outcomes: a user without the right gets a marked draft with no question asked, a user
// with the right who does not confirm gets nothing, and one who confirms chooses between a draft
// and a recorded reprint. It reads Q_CartaFreteImpressa, which imprimeCartaFrete must have opened.
void TCTeTransmissao::reimprimirCartaFrete(bool p_imprimir) {
  Owned<TQuery> autorizado = AbreQuery(kUsuarioSegundaVia);
  if (ValorOuZero(autorizado->FieldByName("QUANTIDADE")->Value()) == 0) {
    // Without the right, a reprint is always a draft and records nothing.
    rascunhoCartaFrete_ = true;
    // Returns before the question and before the loop that registers emissions, so this path
    // leaves the emission table untouched.
    imprimirRelatorioCartaFrete(p_imprimir, *Q_CartaFreteImpressa);
    return;
  }
  // NUMERO_CARTA_FRETE is the series and the number joined and padded with zeros to 13 characters.
  // Read as a number and formatted with "#0" it loses the padding: series 1 and number 4567 are
  // stored as 0000000014567 and listed as 14567.
  std::string numeros;
  for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
    numeros +=
        (numeros.empty() ? "" : ", ") +
        FormatFloat("#0", Q_CartaFreteImpressa->FieldByName("NUMERO_CARTA_FRETE")->AsFloat());
  const std::string texto =
      "Carta Frete  Nº [" + numeros + "] já impressa." + "\r" + "Deseja reimprimir?";
  Owned<TF_ReimpressaoCartaFrete> pergunta(
      make<TF_ReimpressaoCartaFrete>(&c_, "F_ReimpressaoCartaFrete", nullptr, texto));
  // Any answer but yes, closing the window included, leaves before anything is recorded or
  // printed.
  if (pergunta->ShowModal() != mrYes) return;
  // The check box is read after the dialog has closed, while pergunta still owns the form. Its
  // value decides both the "Sem Valor" mark and whether the emissions are registered.
  rascunhoCartaFrete_ = pergunta->chkRascunho->Checked();
  // A reprint that is not a draft adds further emissions to letters that already have some. They
  // are recorded before the report runs, so a preview that is never sent to paper still leaves its
  // record, as with first prints.
  if (!rascunhoCartaFrete_)
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
      registrarImpressaoCartaFrete(
          Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value());
  imprimirRelatorioCartaFrete(p_imprimir, *Q_CartaFreteImpressa);
}

// Points the report at one of the two result sets. cartaAtual_ and the pipeline must change
// together: the bound fields read through the pipeline, while ppCartaFreteBeforePrint reads the
// same letter through cartaAtual_. If they differed, a page would mix the data of two letters.
void TCTeTransmissao::imprimirRelatorioCartaFrete(bool p_imprimir, TQuery& cartas) {
  cartaAtual_ = &cartas;
  // The choice is made by the address of the query, not by its contents. A query other than
  // Q_CartaFrete gets the pipeline of the printed letters, so a third source would need its own
  // branch here.
  ppCartaFrete->DataPipeline =
      &cartas == Q_CartaFrete ? pipelineCartaFrete_.get() : pipelineCartaFreteImpressa_.get();
  Emite(*ppCartaFrete, p_imprimir);
}

// Runs from the detail band's BeforeGenerate, hence for each letter, and not from the report's own
// BeforePrint, which loads the logo. The items are the same objects for every letter, so a caption
// that varies must be written each time, blank ones too, or the previous letter's text would
// remain.
void TCTeTransmissao::ppCartaFreteBeforePrint() {
  // Each letter's notices follow its own CIOT.
  const std::string ciot = Trim(cartaAtual_->FieldByName("REGISTRO_CIOT")->AsString());
  // The trimmed registration is used for the notices and for the title below, so a field holding
  // only blanks is treated as no CIOT in both.
  const Avisos avisos = AvisosCarta(ciot);
  ppCartaFrete->FindItem("ppMemo1")->Caption = avisos.adiantamento;
  ppCartaFrete->FindItem("ppMemo2")->Caption = avisos.motorista;
  ppCartaFrete->FindItem("ppMemo3")->Caption = avisos.carta;
  TReportItem* contrato = ppCartaFrete->FindItem("pplblcontrato");
  contrato->Caption = ciot.empty() ? "CARTA FRETE" : "CONTRATO DE TRANSPORTES";
  // configurarCartaFreteCIOT hides this title, and the item is reused for the next letter. Showing
  // it again here keeps the setting of one issuer from carrying over to the letters that follow.
  contrato->Visible = true;
  // The second line of the contract title, "CONTRATO DE TRANSPORTES" followed by "RODOVIÁRIO DE
  // BENS". A plain "CARTA FRETE" has no second line.
  ppCartaFrete->FindItem("ppLabel278")->Caption = ciot.empty() ? "" : "RODOVIÁRIO DE BENS";
  // These marks are numbered 1 to 3, like the memos, while most items of the copies use the
  // suffixes "", "1" and "2". So pplblSemValor1 is on the first copy, but ppLblNotaFiscal1 is on
  // the second.
  for (const char* marca : {"pplblSemValor1", "pplblSemValor2", "pplblSemValor3"})
    ppCartaFrete->FindItem(marca)->Visible = rascunhoCartaFrete_;
  // The CT-e's documents and vehicles.
  const Variant id = cartaAtual_->FieldByName("ID_CTE")->Value();
  // A CT-e can have several documents, so they are joined here into one label instead of being
  // bound to a field. A number cut from an NF-e key keeps its leading zeros: digits 000001234
  // print as they are, whereas a paper note 1234 prints as 1234.
  Owned<TQuery> notas = AbreQuery(kNotasCarta, {{"ID_CTE", id}});
  std::string lista;
  for (notas->First(); !notas->Eof(); notas->Next())
    lista += (lista.empty() ? "" : ",") + notas->FieldByName("NOTA")->AsString();
  for (const char* copia : {"", "1", "2"})
    ppCartaFrete->FindItem(std::string("ppLblNotaFiscal") + copia)->Caption = lista;
  // Quantities are joined the same way, each followed by its unit: 500 in KG and 30 in M3 become
  // "500 KG / 30 M3". A CT-e without cargo rows leaves the label blank.
  Owned<TQuery> quantidades = AbreQuery(kQuantidadesCarta, {{"ID_CTE", id}});
  std::string carga;
  for (quantidades->First(); !quantidades->Eof(); quantidades->Next())
    carga += (carga.empty() ? "" : " / ") +
             FormatFloat("#,0.##", quantidades->FieldByName("QUANTIDADE")->AsFloat()) + " " +
             quantidades->FieldByName("UNIDADE")->AsString();
  for (const char* copia : {"", "1", "2"})
    ppCartaFrete->FindItem(std::string("ppLblQuantidade") + copia)->Caption = carga;
  // The trip comes from an outer join and may be null. A null id matches no row in SQL, so such a
  // letter falls through to the vehicles recorded on the CT-e itself, just like a trip whose
  // vehicle codes match no equipment.
  Owned<TQuery> veiculos = AbreQuery(
      kVeiculosViagem, {{"ID_CTE_VIAGEM", cartaAtual_->FieldByName("ID_CTE_VIAGEM")->Value()}});
  if (veiculos->IsEmpty()) veiculos = AbreQuery(kVeiculosCarta, {{"ID_CTE", id}});
  veiculos->First();
  // Goes through the four slots whatever the number of rows. With two vehicles, slots 1 and 2 are
  // filled and 3 and 4 are written blank, which also clears what the letter before had there. Rows
  // beyond the fourth are not shown.
  for (int v = 1; v <= 4; ++v) {
    // Taken once per slot, before the cursor moves, so that the four captions of a slot come from
    // the same vehicle. The lambda then returns an empty text instead of reading a field past the
    // last row.
    const bool tem = !veiculos->Eof();
    auto texto = [&](const char* campo) {
      return tem ? veiculos->FieldByName(campo)->AsString() : std::string();
    };
    const std::string n = IntToStr(v);
    ppCartaFrete->FindItem("ppLblPlaca" + n)->Caption = texto("PLACA");
    ppCartaFrete->FindItem("ppLblMarca" + n)->Caption = texto("MARCA");
    ppCartaFrete->FindItem("ppLblUF" + n)->Caption = texto("UF");
    ppCartaFrete->FindItem("ppLblCidade" + n)->Caption = texto("CIDADE");
    if (tem) veiculos->Next();
  }
  // Has to come last, since it may change the visibility of titles set above. Called earlier, its
  // hiding of pplblcontrato would be undone by the line that shows that title.
  verificarCabecalhoCartaFrete();
}

// Looks up the issuer of the current letter, so letters of different issuers in one report can be
// treated differently. An issuer with no carrier or parameter row yields 0 through NVL(MAX(...),
// 0), and the CIOT rule is then not applied.
void TCTeTransmissao::verificarCabecalhoCartaFrete() {
  Owned<TQuery> q = AbreQuery(
      kRetirarCabecalho,
      {{"EMITENTE_ID_ENTIDADE", cartaAtual_->FieldByName("EMITENTE_ID_ENTIDADE")->Value()}});
  if (ValorOuZero(q->FieldByName("RETIRAR")->Value()) == 1) configurarCartaFreteCIOT();
}

// Reached only for issuers whose parameter is 1. For them the registration itself becomes the
// visibility of the issuer's heading: shown on the three copies when the letter has a CIOT, hidden
// when it has none.
void TCTeTransmissao::configurarCartaFreteCIOT() {
  const bool ciot = !Trim(cartaAtual_->FieldByName("REGISTRO_CIOT")->AsString()).empty();
  for (const char* copia : {"", "1", "2"}) {
    // The suffix is turned into a std::string because two character pointers cannot be joined with
    // +. The names built from it must match those given in criaCartaFrete, where the items are
    // created under the same three suffixes.
    const std::string c = copia;
    for (const std::string& nome :
         {"ppLogoEmpresa" + c, "ppDBEmitenteRazaoSocial" + c, "ppLblCNPJ" + c,
          "ppDBEmitenteCNPJ" + c, "ppLblInscricao" + c, "ppDBEmitenteIE" + c, "ppLblEndereco" + c,
          "ppDBEmitenteEndereco" + c, "ppLblCEP" + c, "ppDBEmitenteCEP" + c})
      ppCartaFrete->FindItem(nome)->Visible = ciot;
  }
  // These titles stand on one copy each, so they have no suffix and are handled outside the loop.
  for (const char* titulo : {"ppLblAdiantamentoFrete", "ppLblMotoristaCopia", "ppLabel278"})
    ppCartaFrete->FindItem(titulo)->Visible = ciot;
  ppCartaFrete->FindItem("pplblcontrato")->Visible = false;
}

// Works on the letters of the latest imprimeCartaFrete, through the rows its two queries still
// hold. The Active tests make it do nothing when no letters have been opened yet. Another print
// run in between replaces the rows, so this has to be called before the next selection is printed.
void TCTeTransmissao::geraNotaEntradaCartaFrete() {
  // These CT-es had no emission when the letters were opened, and the procedure is called for them
  // without looking for an existing note.
  if (Q_CartaFrete->Active())
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      ExecutaSQL(kGerarNotaEntrada, {{"id_cte", Q_CartaFrete->FieldByName("ID_CTE")->Value()}});
  if (Q_CartaFreteImpressa->Active())
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof();
         Q_CartaFreteImpressa->Next()) {
      // A reprinted letter may have had its incoming note generated the first time. The procedure
      // is called only when no note refers to this letter, which keeps a reprint from generating a
      // second one.
      const Variant nota = BuscaValorCampo(
          "VORTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE",
          Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value());
      if (nota.IsNull())
        ExecutaSQL(kGerarNotaEntrada,
                   {{"id_cte", Q_CartaFreteImpressa->FieldByName("ID_CTE")->Value()}});
    }
}

// ---- fuel orders ---------------------------------------------------------------------------

void TCTeTransmissao::previewAbastecimentoViagem(bool p_imprimir) {
  // kViagemAbastecimento has key 5 written into its SQL, so the selection must go into that list.
  // imprimeCartaFrete uses the same key for letters already printed; each method clears it before
  // filling it, and neither can count on what the other left there.
  LimpaClausulaIn(5);
  try {
    TQuery& selecao = *selecionarCTe();
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      InsereClausulaIn(5, selecao.FieldByName("ID_CTE")->Value());
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    // The orders of whatever could be listed are still printed.
  }
  // The query has no parameter to change, so closing and opening it is what makes it read the new
  // list. If the selection failed before the first id was added, the list is empty, no orders are
  // found, and the message below is given.
  Q_CTE_Viagem_Abastecimento->Close();
  Q_CTE_Viagem_Abastecimento->Open();
  if (Q_CTE_Viagem_Abastecimento->IsEmpty()) Recusa("Não foi Encontrado Dados para a Impressão!");
  if (p_imprimir) {
    Emite(*ppRViagemAbastecimento, true);
    return;
  }
  c_.habilitarBotoes(false);
  // The buttons are disabled only around the preview; the direct print above returns before
  // reaching this point. The guard enables them again when Emite returns or throws.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  Emite(*ppRViagemAbastecimento, false);
}

// ---- the reports ---------------------------------------------------------------------------

void TCTeTransmissao::criaCartaFrete() {
  // Creates a named query on "Data_Base" with its SQL set but leaves it closed. imprimeCartaFrete
  // and previewAbastecimentoViagem open the queries once the id lists are filled.
  auto consulta = [this](const char* nome, const char* sql) {
    TQuery* q = make<TQuery>(&c_, nome);
    q->DatabaseName = "Data_Base";
    q->SQL.SetText(sql);
    return q;
  };
  Q_CartaFrete = consulta("Q_CartaFrete", kCartaFrete);
  // The same SQL as Q_CartaFrete on purpose: both result sets then have the same field names, and
  // one report layout can be switched between their pipelines.
  Q_CartaFreteImpressa = consulta("Q_CartaFreteImpressa", kCartaFrete);
  Q_CTE_Viagem_Abastecimento = consulta("Q_CTE_Viagem_Abastecimento", kViagemAbastecimento);
  // The pipelines are built on references to the queries, so the queries have to exist first and
  // must outlive them.
  pipelineCartaFrete_ = std::make_unique<TDataSetPipeline>(*Q_CartaFrete);
  pipelineCartaFreteImpressa_ = std::make_unique<TDataSetPipeline>(*Q_CartaFreteImpressa);
  pipelineAbastecimento_ = std::make_unique<TDataSetPipeline>(*Q_CTE_Viagem_Abastecimento);
  // A valid starting value for the band's event, replaced by imprimirRelatorioCartaFrete before
  // each run.
  cartaAtual_ = Q_CartaFrete;

  ppCartaFrete = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppCartaFrete;
  r.Name = "ppCartaFrete";
  r.Title = "Carta Frete";
  r.PaperName = "A4";
  r.MarginTop = r.MarginBottom = 2;
  r.BeforePrint = [this] {
    // The company's logo, once; a company without one prints without it.
    if (logoCartaCarregado_) return;
    // Set before the attempt, so a logo that is missing or fails to load is not looked for again
    // on later prints. The exception is swallowed below because a letter can be issued without its
    // logo.
    logoCartaCarregado_ = true;
    try {
      if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa())
        for (const char* nome : {"ppLogoEmpresa", "ppLogoEmpresa1", "ppLogoEmpresa2"})
          ppCartaFrete->FindItem(nome)->Picture = *logo;
    } catch (const std::exception&) {
    }
  };
  // One letter per page: three copies stacked, at 0, 76 and 157 mm.
  TReportBand& d = r.DetailBand();
  // An A4 sheet is 297 mm high, and the 2 mm margins leave 293. One band of 290 fits and a second
  // does not, which is what puts each letter on its own page.
  d.Height = 290;
  d.BeforeGenerate = [this] { ppCartaFreteBeforePrint(); };
  // Returns the new item so that the caller can still adjust it, as the titles do with their font
  // size. Width and text are given here; the 4 mm height and the small bold font are common to the
  // labels.
  auto rotulo = [&d](const std::string& nome, const std::string& texto, double x, double y,
                     double w = 0) -> TReportItem& {
    TReportItem& l = d.AddLabel(nome, texto, x, y, w, 4);
    l.Font.Size = 7;
    l.Font.Bold = true;
    return l;
  };
  // Binds an item to a field by name. The name must match an alias in kCartaFrete letter for
  // letter, odd spellings included, such as VALOR_SISTSENAT and FUNCINARIO.
  auto campo = [&d](const std::string& nome, const std::string& field, double x, double y, double w,
                    const std::string& formato = "") -> TReportItem& {
    TReportItem& t = d.AddDBText(nome, field, x, y, w, 4);
    t.Font.Size = 8;
    t.DisplayFormat = formato;
    return t;
  };
  const double largura = r.PrintableWidth();
  for (int i = 0; i < 3; ++i) {
    // The starts are uneven because the copies differ in height. The first copy's lowest item, its
    // notice, ends at 61 + 14 = 75, just above the second copy at 76. The second has an extra row
    // at 73 and gets 81 mm, and the third, with signature lines at 84, takes the rest of the band.
    const double y = i == 0 ? 0 : i == 1 ? 76 : 157;
    // Two numberings run side by side: c is "", "1", "2" and n is "1", "2", "3" for the same three
    // copies. The code that finds items by name at print time depends on both, so a renamed item
    // must be changed there as well.
    const std::string c = i == 0 ? "" : IntToStr(i);
    const std::string n = IntToStr(i + 1);
    // Heading: logo and issuer, the copy's title, the letter's number.
    d.Add(TItemKind::Image, "ppLogoEmpresa" + c, 0, y, 22, 12);
    campo("ppDBEmitenteRazaoSocial" + c, "EMITENTE_RAZAO_SOCIAL", 24, y, 80).Font.Bold = true;
    rotulo("ppLblCNPJ" + c, "CNPJ", 24, y + 4);
    campo("ppDBEmitenteCNPJ" + c, "EMITENTE_CNPJ", 32, y + 4, 32);
    rotulo("ppLblInscricao" + c, "Inscr. Estadual", 66, y + 4);
    campo("ppDBEmitenteIE" + c, "EMITENTE_INSCRICAO_ESTADUAL", 88, y + 4, 25);
    rotulo("ppLblEndereco" + c, "Endereço", 24, y + 8);
    campo("ppDBEmitenteEndereco" + c, "EMITENTE_LOGRADOURO_COMPLETO", 38, y + 8, 60);
    rotulo("ppLblCEP" + c, "CEP", 100, y + 8);
    campo("ppDBEmitenteCEP" + c, "EMITENTE_CEP_COMPLETO", 107, y + 8, 45);
    // Each copy gets a title item with a name of its own. Only the third copy's, pplblcontrato,
    // has its caption changed at print time according to the CIOT; the other two keep the text
    // given here.
    TReportItem& titulo =
        i == 0   ? rotulo("ppLblAdiantamentoFrete", "ADIANTAMENTO DE FRETE", 140, y, 60)
        : i == 1 ? rotulo("ppLblMotoristaCopia", "MOTORISTA", 140, y, 60)
                 : rotulo("pplblcontrato", "CARTA FRETE", 140, y, 60);
    titulo.Font.Size = 10;
    // Created empty and only on the third copy. Its text comes from ppCartaFreteBeforePrint when
    // the letter has a CIOT.
    if (i == 2) rotulo("ppLabel278", "", 140, y + 5, 60);
    rotulo("ppLblNumero" + c, "Nº", 155, y + 9);
    campo("ppDBNumeroCarta" + c, "NUMERO_CARTA_FRETE", 160, y + 9, 35);
    // The letter: date, trip, key, paying client; driver and owner.
    rotulo("ppLblDataEmissao" + c, "Data de Emissão", 0, y + 14);
    campo("ppDBDataEmissao" + c, "DATA_EMISSAO", 24, y + 14, 22, "dd/mm/yyyy");
    rotulo("ppLblViagem" + c, "Viagem", 48, y + 14);
    campo("ppDBViagem" + c, "ID_CTE_VIAGEM", 60, y + 14, 15);
    rotulo("ppLblChave" + c, "CT-e", 77, y + 14);
    campo("ppDBChave" + c, "CHAVE_ACESSO", 86, y + 14, 80);
    rotulo("ppLblTomador" + c, "Cliente", 0, y + 18);
    campo("ppDBTomador" + c, "TOMADOR_NOME", 24, y + 18, 80);
    rotulo("ppLblMotorista" + c, "Motorista", 0, y + 22);
    campo("ppDBMotorista" + c, "MOTORISTA_NOME", 24, y + 22, 70);
    rotulo("ppLblCPF" + c, "CPF", 96, y + 22);
    campo("ppDBCPF" + c, "MOTORISTA_CPF", 104, y + 22, 30);
    rotulo("ppLblRG" + c, "RG", 136, y + 22);
    campo("ppDBRG" + c, "MOTORISTA_RG", 142, y + 22, 22);
    rotulo("ppLblMotFone" + c, "Fone", 166, y + 22);
    campo("ppDBMotFone" + c, "MOTORISTA_FONE", 174, y + 22, 24);
    rotulo("ppLblMotCidade" + c, "Cidade", 106, y + 18);
    campo("ppDBMotCidade" + c, "MOTORISTA_CIDADE", 116, y + 18, 30);
    rotulo("ppLblMotUF" + c, "UF", 148, y + 18);
    campo("ppDBMotUF" + c, "MOTORISTA_UF", 153, y + 18, 8);
    rotulo("ppLblCNH" + c, "CNH", 0, y + 65);
    campo("ppDBCNH" + c, "MOTORISTA_CNH", 8, y + 65, 24);
    rotulo("ppLblValidadeCNH" + c, "Validade", 34, y + 65);
    campo("ppDBValidadeCNH" + c, "MOTORISTA_VALIDADE_CNH", 47, y + 65, 18, "dd/mm/yyyy");
    rotulo("ppLblPIS" + c, "PIS", 67, y + 65);
    campo("ppDBPIS" + c, "MOTORISTA_PIS", 74, y + 65, 24);
    rotulo("ppLblProprietario" + c, "Proprietário", 0, y + 26);
    campo("ppDBProprietario" + c, "SUBCONTRATADO_NOME", 24, y + 26, 70);
    rotulo("ppLblPropCNPJ" + c, "CNPJ / CPF", 96, y + 26);
    campo("ppDBPropCNPJ" + c, "SUBCONTRATADO_CPF_CNPJ", 112, y + 26, 30);
    rotulo("ppLblPropIE" + c, "Insc. Est. / RG", 144, y + 26);
    campo("ppDBPropIE" + c, "SUBCONTRATADO_RG_IE", 164, y + 26, 30);
    rotulo("ppLblPropEndereco" + c, "Endereço", 0, y + 30);
    campo("ppDBPropEndereco" + c, "SUBCONTRATADO_ENDERECO", 24, y + 30, 60);
    rotulo("ppLblPropFone" + c, "Fone", 86, y + 30);
    campo("ppDBPropFone" + c, "SUBCONTRATADO_FONE", 94, y + 30, 25);
    rotulo("ppLblPropCidade" + c, "Cidade", 121, y + 30);
    campo("ppDBPropCidade" + c, "SUBCONTRATADO_CIDADE", 132, y + 30, 35);
    rotulo("ppLblPropUF" + c, "UF", 169, y + 30);
    campo("ppDBPropUF" + c, "SUBCONTRATADO_UF", 175, y + 30, 8);
    // Goods carried.
    rotulo("ppLblProduto" + c, "Natureza", 0, y + 34);
    campo("ppDBProduto" + c, "PRODUTO_PREDOMINANTE", 24, y + 34, 50);
    rotulo("ppLblValorCarga" + c, "Valor", 76, y + 34);
    campo("ppDBValorCarga" + c, "VALOR_TOTAL_CARGA", 86, y + 34, 25, "#,0.00");
    rotulo("ppLblNotas" + c, "Notas", 113, y + 34);
    // A plain label, not a bound field, because its text is a list gathered from several rows for
    // each letter. ppLblQuantidade below works the same way.
    d.AddLabel("ppLblNotaFiscal" + c, "", 124, y + 34, 70, 4).Font.Size = 8;
    rotulo("ppLblQuantidadeTitulo" + c, "Qtde", 0, y + 69);
    d.AddLabel("ppLblQuantidade" + c, "", 8, y + 69, 90, 4).Font.Size = 8;
    // Freight: agreed, advance, deductions and balance.
    rotulo("ppLblFreteCombinado" + c, "Frete Combinando R$", 0, y + 39);
    campo("ppDBFreteCombinado" + c, "VALOR_COMBINADO", 30, y + 39, 22, "#,0.00");
    rotulo("ppLblPesoChegada" + c, "Peso Chegada", 54, y + 39);
    campo("ppDBPesoChegada" + c, "QUANTIDADE_ENTREGUE", 74, y + 39, 20, "#,0.00");
    rotulo("ppLblTolerancia" + c, "Tolerância %", 96, y + 39);
    campo("ppDBTolerancia" + c, "PERCENTUAL_TOLERANCIA", 115, y + 39, 12, "#,0.00");
    rotulo("ppLblQuebras" + c, "Descontar Quebras", 129, y + 39);
    // The check boxes arrive as ready text from the query. TIPO_TOLERANCIA T gives "[X] Total" and
    // "[ ] Diferença", P gives the reverse, and any other value or null leaves both unticked.
    campo("ppDBQuebraTotal" + c, "QUEBRA_TOTAL", 154, y + 39, 15);
    campo("ppDBQuebraDiferenca" + c, "QUEBRA_DIFERENCA", 170, y + 39, 22);
    rotulo("ppLblAdiantamento" + c, "Adiantamento de Frete", 0, y + 43);
    campo("ppDBAdiantamento" + c, "SUBCONTRATADO_ADIANTAMENTO", 30, y + 43, 22, "#,0.00");
    rotulo("ppLblSeguro" + c, "(-) Seguro", 54, y + 43);
    campo("ppDBSeguro" + c, "VALOR_SEGURO", 74, y + 43, 20, "#,0.00");
    rotulo("ppLblINSS" + c, "(-) INSS", 96, y + 43);
    campo("ppDBINSS" + c, "VALOR_INSS", 115, y + 43, 18, "#,0.00");
    rotulo("ppLblIRRF" + c, "(-) Imp Renda na Fonte", 135, y + 43);
    campo("ppDBIRRF" + c, "VALOR_IRRF", 168, y + 43, 18, "#,0.00");
    rotulo("ppLblSestSenat" + c, "(-) SEST/SENAT", 0, y + 47);
    campo("ppDBSestSenat" + c, "VALOR_SISTSENAT", 30, y + 47, 22, "#,0.00");
    rotulo("ppLblPedagio" + c, "(-) Pedagio", 54, y + 47);
    campo("ppDBPedagio" + c, "VALOR_PEDAGIO", 74, y + 47, 20, "#,0.00");
    rotulo("ppLblOutros" + c, "(-) Outros", 96, y + 47);
    campo("ppDBOutros" + c, "OUTROS_DESCONTOS", 115, y + 47, 18, "#,0.00");
    rotulo("ppLblSaldo" + c, "Saldo a Receber", 135, y + 47);
    campo("ppDBSaldo" + c, "SALDO_RECEBER", 168, y + 47, 22, "#,0.00").Font.Bold = true;
    // The vehicles (on the first copy) and who reprinted it.
    if (i == 0)
      for (int v = 1; v <= 4; ++v) {
        const std::string nv = IntToStr(v);
        // Four columns of 48 mm start at 0, 48, 96 and 144, so the last ends at 192. Inside a
        // column the items reach at most x + 48, where the city ends, so widening one of them runs
        // into the next vehicle.
        const double x = (v - 1) * 48.0;
        rotulo("ppLblPlacaTitulo" + nv, "Placa", x, y + 52);
        d.AddLabel("ppLblPlaca" + nv, "", x + 9, y + 52, 18, 4).Font.Size = 8;
        rotulo("ppLblMarcaTitulo" + nv, "Marca", x, y + 56);
        d.AddLabel("ppLblMarca" + nv, "", x + 9, y + 56, 17, 4).Font.Size = 8;
        rotulo("ppLblUFTitulo" + nv, "UF", x + 36, y + 52);
        d.AddLabel("ppLblUF" + nv, "", x + 41, y + 52, 6, 4).Font.Size = 8;
        rotulo("ppLblCidadeTitulo" + nv, "Cidade", x + 27, y + 56);
        d.AddLabel("ppLblCidade" + nv, "", x + 36, y + 56, 12, 4).Font.Size = 7;
      }
    // The driver's and the contract copies: where the load is collected and
    // delivered, and what is filled by hand on arrival.
    if (i > 0) {
      // Uses the rows at 52 and 56 that hold the vehicles on the first copy, which is why the two
      // blocks never appear on the same copy. The fields end at 12 + 86 = 98, leaving room for the
      // notice that starts at 100.
      rotulo("ppLblColeta" + c, "Coleta", 0, y + 52);
      campo("ppDBExpedidor" + c, "EXPEDIDOR", 12, y + 52, 86);
      rotulo("ppLblEntrega" + c, "Entrega", 0, y + 56);
      campo("ppDBRecebedor" + c, "RECEBEDOR", 12, y + 56, 86);
    }
    if (i == 1) {
      rotulo("ppLblFaltaMercadorias", "(-) Falta Mercadorias kg", 0, y + 73, 34);
      rotulo("ppLblObs", "Obs.", 60, y + 73, 10);
    }
    if (i == 2) {
      rotulo("ppLblEnderecoCorrespondencia", "ENDEREÇO PARA CORRESPONDÊNCIA", 0, y + 73, 60);
      rotulo("ppLblNomeFuncionario", "Nome do Funcionário", 0, y + 81, 30);
      // The lines for name and signature are drawn at 84, level with the foot of their labels,
      // which start at 81 and are 4 high.
      d.AddLine("ppLinhaNomeFuncionario", 30, y + 84, 70);
      rotulo("ppLblAssinatura", "Assinatura", 104, y + 81, 18);
      d.AddLine("ppLinhaAssinatura", 122, y + 84, 70);
    }
    rotulo("ppLblReimpresso" + c, "Reimpresso por:", 0, y + 61);
    // FUNCINARIO is the name of the employee whose username equals the database user. The query
    // takes it through MAX, so it is null rather than a missing row when no employee matches, and
    // the letter is still printed.
    campo("ppDBFuncionario" + c, "FUNCINARIO", 24, y + 61, 60);
    // The first copy's vehicles take both rows across the sheet: its notice
    // stands under them, beside the driver's licence.
    TReportItem& memo =
        d.Add(TItemKind::Memo, "ppMemo" + n, 100, y + (i == 0 ? 61 : 56), largura - 100, 14);
    memo.Font.Size = 8;
    memo.Font.Bold = true;
    // The mark lies across the middle of the copy and starts hidden. ppCartaFreteBeforePrint shows
    // it on the three copies when the run is a draft.
    TReportItem& semValor = d.AddLabel("pplblSemValor" + n, "Sem Valor", 50, y + 25, 100, 22);
    semValor.Font.Size = 60;
    semValor.Visible = false;
  }

  // Fuel orders: two per sheet, a dividing line after the odd ones.
  ppRViagemAbastecimento = std::make_unique<TBandedReport>();
  TBandedReport& a = *ppRViagemAbastecimento;
  a.Name = "ppRViagemAbastecimento";
  a.Title = "Ordem de Abastecimento";
  a.PaperName = "A5";
  a.Orientation = TOrientation::Landscape;
  a.MarginTop = a.MarginBottom = 5;
  a.DataPipeline = pipelineAbastecimento_.get();
  TReportBand& o = a.DetailBand();
  // A5 on its side is 148 mm high, and the two 5 mm margins leave 138. A band of 135.8 therefore
  // takes a page for itself.
  o.Height = 135.8;
  // PAG_PAR_IMPAR is the row number modulo 2, numbered in the same order as the list: orders 1, 2,
  // 3 give 1, 0, 1, so the line appears under the first and the third.
  o.BeforeGenerate = [this] {
    // Keyed on the order's own place in the list, so that every generation
    // (the preview's print too) cuts under the same orders.
    ppRViagemAbastecimento->FindItem("ppLinhaDivisoria")->Visible =
        ValorOuZero(Q_CTE_Viagem_Abastecimento->FieldByName("PAG_PAR_IMPAR")->Value()) == 1;
  };
  o.Add(TItemKind::Image, "ppImageAbastecimento", 0, 0, 22, 12);
  a.BeforePrint = [this] {
    if (logoAbastecimentoCarregado_) return;
    // This report has its own flag, apart from the letter's, since each report has its own image
    // item to fill. As there, it is set before loading so that a failure is not repeated.
    logoAbastecimentoCarregado_ = true;
    try {
      if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa())
        ppRViagemAbastecimento->FindItem("ppImageAbastecimento")->Picture = *logo;
    } catch (const std::exception&) {
    }
  };
  // Adds one row at height y. With a text, it creates a bold label named after the field item plus
  // "Titulo" and puts the value at 32; with no text, there is no label and the value goes to 24.
  // That second form keeps the company's rows, at 0 to 15, clear of the 22 mm logo.
  auto linha = [&o](const std::string& nome, const std::string& texto, const std::string& field,
                    double y) {
    if (!texto.empty()) o.AddLabel(nome + "Titulo", texto, 0, y, 30, 5).Font.Bold = true;
    o.AddDBText(nome, field, texto.empty() ? 24 : 32, y, 150, 5);
  };
  linha("ppDBEmitente", "", "EMITENTE_NOME", 0);
  linha("ppDBEmitenteDocumentos", "", "EMITENTE_DOCUMENTOS", 5);
  linha("ppDBEmitenteEndereco", "", "EMITENTE_ENDERECO", 10);
  linha("ppDBEmitenteFone", "", "EMITENTE_FONE", 15);
  TReportItem& tituloOrdem = o.AddLabel("ppLblOrdem", "ORDEM DE ABASTECIMENTO", 40, 22, 80, 7);
  tituloOrdem.Font.Size = 14;
  tituloOrdem.Font.Bold = true;
  linha("ppDBOrdem", "Nº", "CODIGO_ORDEM_ABASTECIMENTO", 32);
  linha("ppDBData", "DATA:", "DATA_ATUAL", 38);
  // linha returns nothing, so the item is found again by name to set its format. The field is the
  // database's current date, so a reprinted order shows the day of the reprint.
  o.FindItem("ppDBData")->DisplayFormat = "dd/mm/yyyy";
  linha("ppDBPosto", "POSTO:", "POSTO_NOME", 44);
  linha("ppDBLocal", "LOCAL:", "POSTO_LOCAL", 50);
  linha("ppDBPlacas", "PLACAS:", "PLACA", 56);
  linha("ppDBMotoristaOrdem", "MOTORISTA:", "MOTORISTA", 62);
  linha("ppDBCPFOrdem", "CPF:", "MOTORISTA_CPF", 68);
  // The query already supplies the wording: COMPLETAR_TANQUE equal to 1 gives "COMPLETAR O TANQUE"
  // whatever the quantity, and otherwise a quantity of 120 gives "120 LITROS".
  linha("ppDBQuantidade", "QUANTIDADE:", "QUANTIDADE", 74);
  linha("ppDBCombustivel", "COMBUSTÍVEL:", "COMBUSTIVEL", 80);
  o.AddLabel("ppLblObservacao", "Observação:", 0, 88, 30, 5).Font.Bold = true;
  linha("ppDBGerente", "", "GERENTE", 110);
  // Sits at 134, inside the band's 135.8, so it is generated together with its order. The band's
  // event finds it by this name to show or hide it; the event is assigned earlier but runs only
  // when the report is generated, by which time the line exists.
  o.AddLine("ppLinhaDivisoria", 0, 134, a.PrintableWidth());
}

}  // namespace vorta
