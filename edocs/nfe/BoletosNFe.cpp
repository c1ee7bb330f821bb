// The boletos of authorised notes: by the boleto generation dialog or at the
// boleto registration service, as the company's default account says.
#include "edocs/nfe/BoletosNFe.h"

#include <cmath>
#include <set>

#include "edocs/console/U_eDoc.h"
#include "finance/boletos/U_PlugBoleto.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Variant.h"
#include "platform/ui/Controls.h"

namespace vorta {

namespace {

// Issues the boletos of a console's notes and keeps the console reachable for the boleto generator
// through F_eDocBoleto. processarBoletosNotas re-reads the list and branches on the remittance
// type of the default account: one branch registers titles at the service, the other fills the
// hand-over lists and runs the generator dialog. The steps talk through CLAUSULA_IN: notes go
// under key 7, documentosFinanceiros reads them back, and the outgoing notes that get boletos go
// under key 9, which the account check and the title queries read. A list must therefore be filled
// before the query that depends on it is opened.
const char* const kSqlTipoRemessa = R"sql(
SELECT CC.TIPO_REMESSA
  FROM VORTA_FIN.PARAMETROS P, VORTA_FIN.CONTA_CORRENTE CC
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = P.SEQ_CONTA_CORRENTE_DEFAULT
   AND P.CODIGO_EMPRESA = :EMPRESA
)sql";

// Shipment and order are outer joined, so a note without either still yields a row. DUPLICATA
// takes the order's charge kind and, when the order has none, the lowest kind among the note's
// titles. Only type 'CA' gives 'S'; a note with neither order nor titles falls to 'N' and is
// treated as one that gets boletos.
const char* const kSqlDocumentosFinanceiros = R"sql(
SELECT NS.CODIGO_EMPRESA, R.DISTRIBUIR,
       (SELECT COUNT(*)
          FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.CLIENTE_REPRESENTANTE CR,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC
         WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND CR.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
           AND RP.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
           AND RP.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO
           AND TC.COMPOSICAO = 'R') VAZODAZO,
       NS.SEQUENCIAL_ROMANEIO,
       CASE WHEN (SELECT EC.TIPO FROM VORTA_FIN.ESPECIE_COBRANCA EC
                   WHERE EC.ID_ESPECIE_COBRANCA =
                         NVL(PD.ID_ESPECIE_COBRANCA,
                             (SELECT MIN(T.ID_ESPECIE_COBRANCA)
                                FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
                                     VORTA_FIN.TITULO_RECEBER T
                               WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
                                 AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA))) = 'CA'
            THEN 'S' ELSE 'N' END DUPLICATA,
       NS.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R, VORTA_VEN.PEDIDO PD
 WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)
   AND R.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO
   AND PD.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC
)sql";

// The accounts and charge kinds of the titles of the outgoing notes under
// key 9, those that get boletos: the correspondent account first, then the
// title's, then its bank's.
const char* const kSqlContasDosTitulos = R"sql(
SELECT T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE,
       CC.NUMERO_CONTA || '-' || CC.DIGITO CONTA, T.SUPPLIER_CODIGO_AUTORIZACAO
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER T,
       VORTA_FIN.BANCO B, VORTA_FIN.CONTA_CORRENTE CC
 WHERE RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 9)
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) =
       NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))
 GROUP BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.DIGITO,
          T.SUPPLIER_CODIGO_AUTORIZACAO
)sql";

// The outgoing notes of the shipments under key 13 and of their child
// shipments.
const char* const kSqlNotasPlugBoleto = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO R
 WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND (R.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 13)
        OR R.SEQUENCIAL_ROMANEIO_MESTRE IN
           (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 13))
)sql";

// Turns the fiscal note id of the NF-e list into the outgoing note number, which is what key 9
// holds.
const char* const kSqlNotaSaidaPlugBoleto = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

// The titles of the outgoing notes under key 9, as the registration takes them.
const char* const kSqlTitulosPlugBoleto = R"sql(
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO,
       RT.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER T
 WHERE RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 9)
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
 ORDER BY RT.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER
)sql";

// Runs as an anonymous block because the number is assigned inside the database package; nothing
// comes back through the call, so the titles have to be queried again to see it.
const char* const kSqlGeraNossoNumero = R"sql(
BEGIN VORTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:TITULO); END;
)sql";

}  // namespace

// Publishes this object as the generator's view of the console; the reference to the console is
// only borrowed, so the console must outlive it.
TBoletosNFe::TBoletosNFe(TF_eDoc& console) : c_(console) { F_eDocBoleto = this; }

// The pointer is cleared only while it still names this object. If a second console was created
// meanwhile, its registration stays in place when the first one goes.
TBoletosNFe::~TBoletosNFe() {
  if (F_eDocBoleto == this) F_eDocBoleto = nullptr;
}

bool TBoletosNFe::ConsoleExibindo() const { return c_.Visible(); }
bool TBoletosNFe::AbaNFeVisivel() const { return c_.TabSheetNFe->Visible(); }
bool TBoletosNFe::AbaNFSeVisivel() const { return c_.TabSheetNFSe->Visible(); }
void TBoletosNFe::exibirLog(const std::string& Texto, TColor Cor) { c_.exibirLog(Texto, Cor); }

// Key 7 must be filled before the call, since the query opens at once. An empty key 7 gives no
// rows and so no boletos.
Owned<TQuery> TBoletosNFe::documentosFinanceiros() { return AbreQuery(kSqlDocumentosFinanceiros); }

// The company comes from the loaded parameters or, failing that, from the current row of the
// active page's query. With neither available it is a null Variant, so callers have to cope with
// null.
Variant TBoletosNFe::empresa() {
  if (c_.Q_Parametros->Active() && !c_.Q_Parametros->IsEmpty())
    return c_.Q_Parametros->FieldByName("CODIGO_EMPRESA")->Value();
  TQuery* q = c_.queryAtiva();
  return q && q->Active() && !q->IsEmpty() ? q->FieldByName("CODIGO_EMPRESA")->Value() : Variant();
}

// A null company matches no row in the query, because nothing equals null in SQL, and so ends in
// "SM" just like an account with a blank type.
std::string TBoletosNFe::tipoRemessaContaPadrao() {
  Owned<TQuery> q = AbreQuery(kSqlTipoRemessa, {{"EMPRESA", empresa()}});
  const std::string tipo = q->IsEmpty() ? "" : Trim(q->FieldByName("TIPO_REMESSA")->AsString());
  return tipo.empty() ? "SM" : tipo;
}

// Remittance types other than the three tested here do nothing, without a log line. EAbort is
// passed on and has its own handler ahead of the general one, so that a deliberate abort is not
// logged as an error.
void TBoletosNFe::processarBoletosNotas(TQuery& Notas) {
  try {
    // Closing and reopening fetches the state the send left behind; the rows held before it could
    // still show the old situation and no boleto line.
    Notas.Close();
    Notas.Open();
    const std::string tipo = tipoRemessaContaPadrao();
    if (tipo == "PM" || tipo == "PA") {
      incluirBoletosPlugBoleto();
    } else if (tipo == "SM") {
      Notas.First();
      // The first note answers for the whole list: if its LINHA_DIGITAVEL is filled, Operacao is 1
      // and the generator is told to resend; if it is blank, Operacao is 0 and it sends.
      const bool existentes =
          !Notas.IsEmpty() && !Trim(Notas.FieldByName("LINHA_DIGITAVEL")->AsString()).empty();
      gerarBoletosNotas(Notas, existentes ? 1 : 0);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

// Builds key 7 from the authorised notes, reads their financial data back and builds key 9 from
// those not paid by duplicata. For example, with notes 101 and 102 in situation 'A' and 103 in
// another, key 7 holds 101 and 102; if 101 has DUPLICATA 'S', only the outgoing note of 102
// reaches key 9.
void TBoletosNFe::gerarBoletosNotas(TQuery& Notas, int Operacao) {
  // Registered before the first insert, so the early returns and the exceptions below also leave
  // keys 7 and 9 empty for the next user of the lists.
  ScopeExit listas([] {
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
  });
  try {
    LimpaClausulaIn(7);
    for (Notas.First(); !Notas.Eof(); Notas.Next())
      if (Notas.FieldByName("SITUACAO")->AsString() == "A")
        InsereClausulaIn(7, Notas.FieldByName("ID_NOTA_FISCAL")->Value());
    LimpaClausulaIn(9);
    bool comBoleto = false;
    Owned<TQuery> documentos = documentosFinanceiros();
    for (documentos->First(); !documentos->Eof(); documentos->Next()) {
      if (documentos->FieldByName("DUPLICATA")->AsString() == "S") continue;
      InsereClausulaIn(9, documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
      comBoleto = true;
    }
    // The type is tested again because this method is public and can be entered without
    // processarBoletosNotas. It leaves before the first log line, so a run without boletos writes
    // nothing to the log.
    if (!comBoleto || tipoRemessaContaPadrao() != "SM") return;
    c_.exibirLog("");
    // Needs key 9 complete, as the check reads its accounts from there.
    if (!verificarHomologacaoContas()) return;
    c_.exibirLog("Iniciando geração e envio dos Boletos...");
    Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
    gerador->Empresa = ValorOuZero(empresa());
    // The notes just authorised e-mail and print only the boletos they did
    // not have yet.
    gerador->SetEnviaBoletoApenasSeNaoExistir(1);
    // Stays false when the generator aborts, so an abort and a plain false result both end in the
    // red failure line.
    bool concluida = false;
    try {
      concluida =
          gerador->GerenciarGeracaoBoleto(Operacao == 1 ? opReenviar : opEnviar, true, false);
    } catch (const EAbort&) {
      // The generator has shown the clerk why it printed nothing; the notes
      // are authorised all the same and the send goes on to its last steps.
    }
    if (concluida)
      c_.exibirLog("Geração dos Boletos Concluída...", clGreen);
    else
      c_.exibirLog("Falha no Envio dos Boletos!", clRed);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

// Walks the distinct pairs of account and charge kind, not the single titles, so ten titles on one
// account with the same kind and authorisation code cost one check. A row with an authorisation
// code is skipped. The first refusal ends the walk, and an empty key 9 gives true.
bool TBoletosNFe::verificarHomologacaoContas() {
  Owned<TQuery> contas = AbreQuery(kSqlContasDosTitulos);
  for (contas->First(); !contas->Eof(); contas->Next()) {
    if (!Trim(contas->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty()) continue;
    if (!VerificaHomologacaoBoleto(contas->FieldByName("CONTA")->AsString(), true,
                                   contas->FieldByName("ID_ESPECIE_COBRANCA")->Value(),
                                   contas->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value()))
      return false;
  }
  return true;
}

// The caller fills key 9 beforehand and empties it afterwards; nothing is cleared here. Errors and
// aborts also go to the caller, unlike in gerarBoletosNotas, which logs them.
void TBoletosNFe::visualizarBoletosNotas() {
  Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
  gerador->Empresa = ValorOuZero(empresa());
  gerador->SetEnviaBoletoApenasSeNaoExistir(0);
  gerador->GerenciarGeracaoBoleto(opVisualizar, false, false);
}

// Fills key 9 from the active page, numbers the titles if needed, then includes, generates and
// prints. On the shipments page every listed shipment counts, on the NF-e page only the current
// row. On another page key 9 stays empty and the method returns silently.
void TBoletosNFe::incluirBoletosPlugBoleto() {
  ScopeExit listas([] {
    for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
  });
  LimpaClausulaIn(9);
  if (c_.PageControl1->ActivePage() == c_.TabSheetRomaneio && c_.Q_Romaneio->Active()) {
    LimpaClausulaIn(13);
    // The list can show a shipment on several rows, and the set lets each number into key 13 once:
    // rows 500, 500, 501 insert 500 and 501.
    std::set<double> romaneios;
    for (c_.Q_Romaneio->First(); !c_.Q_Romaneio->Eof(); c_.Q_Romaneio->Next()) {
      const Variant r = c_.Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
      if (romaneios.insert(ValorOuZero(r)).second) InsereClausulaIn(13, r);
    }
    Owned<TQuery> notas = AbreQuery(kSqlNotasPlugBoleto);
    for (notas->First(); !notas->Eof(); notas->Next())
      InsereClausulaIn(9, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  } else if (c_.PageControl1->ActivePage() == c_.TabSheetNFe && c_.Q_NFe->Active() &&
             !c_.Q_NFe->IsEmpty()) {
    Owned<TQuery> nota =
        AbreQuery(kSqlNotaSaidaPlugBoleto,
                  {{"ID_NOTA_FISCAL", c_.Q_NFe->FieldByName("ID_NOTA_FISCAL")->Value()}});
    for (nota->First(); !nota->Eof(); nota->Next())
      InsereClausulaIn(9, nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  }
  Owned<TQuery> titulos = AbreQuery(kSqlTitulosPlugBoleto);
  if (titulos->IsEmpty()) return;
  // A blank number or a lone "." means not numbered yet. The first title of the ordered list
  // decides whether the numbering runs, and then it goes over all of them.
  const std::string numero = Trim(titulos->FieldByName("NUMERO_TITULO_BANCO")->AsString());
  if (numero.empty() || numero == ".") {
    for (titulos->First(); !titulos->Eof(); titulos->Next())
      gerarNossoNumeroTitulo(titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    // The rows in memory were read before the numbering, so the query is opened again to carry the
    // new numbers.
    titulos = AbreQuery(kSqlTitulosPlugBoleto);
  }
  c_.exibirLog("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...");
  // Only the exchange with the service is caught and logged here. An error while filling the lists
  // goes to the caller: processarBoletosNotas logs it, imprimirDocumentos lets it through.
  try {
    // Dropping the fraction of the date value leaves today at midnight: 45000.75 becomes 45000.
    Owned<TQuery> boletos = TitulosPlugBoleto(9, 0, TDateTime(std::floor(Now().Value)));
    Owned<TQuery> observacao = ObservacaoPlugBoleto(*boletos);
    IncluiBoletosPlugBoleto(*boletos, *observacao, this);
    // Opened again so that generating and printing work on rows read after the inclusion, with
    // whatever integration id it stored.
    titulos = AbreQuery(kSqlTitulosPlugBoleto);
    GeraBoletosPlugBoleto(*titulos, "GESTAO_VENDAS", "E-DOC", "");
    ImprimeBoletosPlugBoleto(*titulos, "Print", "", this);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

void TBoletosNFe::gerarNossoNumeroTitulo(const Variant& SequencialTitulo) {
  // A title left without its number is given one by the next run; the
  // failure is not the person's to answer.
  try {
    // Each title has a transaction of its own, so a failure on one does not take back the numbers
    // already given to the others.
    NaTransacao(*DataModule_Library->Database1, [&] {
      ExecutaSQL(kSqlGeraNossoNumero, {{"TITULO", SequencialTitulo}});
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
}

}  // namespace vorta
