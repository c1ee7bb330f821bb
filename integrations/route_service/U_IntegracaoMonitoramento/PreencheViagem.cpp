// The trip the service is told of a romaneio: the header, one delivery per
// delivery place, each delivery's authorised notes and each note's items.
#include <cmath>
#include <cstdint>

#include "frame/RotinasBD.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/route_service/U_IntegracaoMonitoramento.h"
#include "integrations/route_service/U_IntegracaoMonitoramento/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/net/SoapTipos.h"

namespace vorta {

namespace {

const char* const kSqlViagem = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR, 0 ID_CLIENTE, 0 ID_EMBARCADOR, 0 ID_UNIDADE,
       E.CGC CNPJ_UNIDADE, 0 ID_COOPERATIVA, R.SEQUENCIAL_TRANSPORTADORA ID_TRANSPORTADORA,
       CD.CODIGO_MUNICIPIO_IBGE CODIGO_ORIGEM, ' ' ORIGEM,
       RV.SEQUENCIAL_REGIAO_VENDA CODIGO_DESTINO, RV.NOME DESTINO,
       PR.TEMPERATURA_MINIMA, PR.TEMPERATURA_MAXIMA, ' ' PRODUTO, ' ' OBSERVACOES,
       F.NOME MOTORISTA, R.PLACA_VEICULO PLACA, ET.FONE FONE_MOTORISTA,
       PR.TIPO_MONITORAMENTO TIPO, PS.PESO_BRUTO PESO, 0 CUBAGEM, 0 VIAGEM_PRIORITARIA,
       SYSDATE ESTIMATIVA_INICIO, SYSDATE ESTIMATIVA_FIM, 0 VALOR
  FROM VORTA_VEN.ROMANEIO R, VORTA_FIS.EMPRESA E, VORTA_FIN.CEP CEP, VORTA_FIN.CIDADE CD,
       VORTA_FIN.REGIAO_VENDA RV, VORTA_VEN.PARAMETROS PR, VORTA_RH.FUNCIONARIO F,
       VORTA_VEN.ENTIDADE ET, VORTA_PEC.PESAGEM PS
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND CEP.CEP = E.CEP
   AND CD.CODIGO = CEP.CODIGO_CIDADE
   AND RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
   AND PR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
   AND ET.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND PS.ID_PESAGEM (+) = R.ID_PESAGEM
)sql";

// The romaneio's orders are those of the romaneio itself, or, when it has
// load transfers, those of its legs.
//
// One row per delivery place: the registered place of the orders, or the
// client's own address ('C' and the client) for orders without one.
const char* const kSqlEntregas = R"sql(
SELECT MAX(X.BAIRRO) BAIRRO, MAX(X.CIDADE) CIDADE, MAX(X.CODIGO) CODIGO, 0 CUBAGEM,
       MAX(X.ENDERECO) ENDERECO, MAX(X.ESTIMATIVA) ESTIMATIVA_INICIO,
       MAX(X.ESTIMATIVA) ESTIMATIVA_FIM, MAX(X.LATITUDE) LATITUDE, MAX(X.LONGITUDE) LONGITUDE,
       0 PESO, 0 VALOR, MAX(X.REFERENCIA) REFERENCIA, MAX(X.SEQUENCIA) SEQUENCIA,
       MAX(X.CODIGO_CLIENTE) CODIGO_CLIENTE,
       MAX(X.SEQUENCIAL_LOCAL_ENTREGA) SEQUENCIAL_LOCAL_ENTREGA, COUNT(*) OVER () QTDE_REG
  FROM (SELECT CASE WHEN NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) = 0
                    THEN 'C' || CL.CODIGO_CLIENTE
                    ELSE TO_CHAR(PD.SEQUENCIAL_LOCAL_ENTREGA) END CHAVE,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.BAIRRO
                    ELSE LE.BAIRRO END BAIRRO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CIDADE
                    ELSE LE.CIDADE END CIDADE,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CGC
                    ELSE LE.CODIGO_LOCAL END CODIGO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.ENDERECO || ' ' || CL.NUMERO
                    ELSE LE.ENDERECO || ' ' || LE.NUMERO END ENDERECO,
               MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA,
               NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LATITUDE
                        ELSE LE.LATITUDE END, 0) LATITUDE,
               NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LONGITUDE
                        ELSE LE.LONGITUDE END, 0) LONGITUDE,
               CL.RAZAO_SOCIAL REFERENCIA, PD.ORDEM_CARREGAMENTO SEQUENCIA,
               CL.CODIGO_CLIENTE, NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) SEQUENCIAL_LOCAL_ENTREGA
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL,
               VORTA_FIN.LOCAL_ENTREGA LE
         WHERE NS.SITUACAO = 'I'
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND PD.SITUACAO <> 'C'
           AND PD.SEQUENCIAL_ROMANEIO IN (SELECT RO.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO RO
                                      WHERE RO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                                        AND NVL(RO.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0
                                     UNION
                                     SELECT RO.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO RO
                                      WHERE RO.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO
                                        AND RO.TRANSBORDO_CARGA = 1)
           AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
           AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = PD.SEQUENCIAL_LOCAL_ENTREGA) X
 GROUP BY X.CHAVE
 ORDER BY SEQUENCIA
)sql";

// The authorised notes of one delivery: the orders of its place, or its
// client's orders without a place. A note belongs to one delivery only: an
// order without a place is not delivered again at its client's depot.
const char* const kSqlNotas = R"sql(
SELECT 1 DIVISAO_EMPRESARIAL, ' ' CODIGO_PROMOTOR, ' ' CODIGO_SUPERVISOR, ' ' CODIGO_GERENTE,
       PD.CODIGO_REPRESENTANTE CODIGO_VENDEDOR, 0 CUBAGEM,
       MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA_INICIO,
       MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA_FIM,
       NS.NOTA_SAIDA NUMERO, NS.OBSERVACOES_CORPO || ' ' || NS.OBSERVACOES_ADICIONAIS OBSERVACOES,
       NS.PESO_BRUTO PESO, CL.RAZAO_SOCIAL REFERENCIA, PD.ORDEM_CARREGAMENTO SEQUENCIA,
       NS.VALOR_TOTAL VALOR, RP.E_MAIL EMAIL_VENDEDOR, RP.FONE FONE_VENDEDOR,
       RP.RAZAO_SOCIAL NOME_VENDEDOR, ' ' EMAIL_GERENTE, ' ' EMAIL_PROMOTOR,
       ' ' EMAIL_SUPERVISOR, ' ' FONE_GERENTE, ' ' FONE_PROMOTOR, ' ' FONE_SUPERVISOR,
       ' ' NOME_GERENTE, ' ' NOME_PROMOTOR, ' ' NOME_SUPERVISOR, NS.PESO_LIQUIDO,
       'E' TIPO_OPERACAO, NS.SERIE, NS.SEQUENCIAL_NOTA_SAIDA, COUNT(*) OVER () QTDE_REG
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL,
       VORTA_FIN.REPRESENTANTE RP
 WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT RO.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO RO
                                      WHERE RO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                                        AND NVL(RO.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0
                                     UNION
                                     SELECT RO.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO RO
                                      WHERE RO.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO
                                        AND RO.TRANSBORDO_CARGA = 1)
   AND NS.SITUACAO = 'I'
   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND PD.SITUACAO <> 'C'
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE
   AND NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) = :SEQUENCIAL_LOCAL_ENTREGA
   AND (:SEQUENCIAL_LOCAL_ENTREGA <> 0 OR PD.CODIGO_CLIENTE = :CODIGO_CLIENTE)
)sql";

// The items of an authorised note with the lots of its order, by product.
const char* const kSqlItens = R"sql(
SELECT PR.CODIGO_PRODUTO CODIGO, PR.DESCRICAO, ISP.PESO PESO_UNITARIO, ISP.QUANTIDADE,
       UM.DESCRICAO UNIDADE, ISP.VALOR_UNITARIO, 0 CUBAGEM_UNITARIO,
       TRUNC(LE.DATA_VALIDADE - SYSDATE) DIAS_VALIDADE, LE.DATA_PRODUCAO FABRICADO_EM,
       ' ' LOTE, 0 PESO_LIQUIDO_UNITARIO,
       CASE WHEN LE.PESO = 0 THEN LE.PESO_BRUTO_EXPEDIDO
            ELSE NVL(LE.TARA1, LE.TARA2) + LE.PESO END PESO_TOTAL_BRUTO,
       ISP.PESO PESO_TOTAL_LIQUIDO, LE.DATA_VALIDADE VALIDO_ATE, COUNT(*) OVER () QTDE_REG
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO ISP, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PRODUTO PR,
       VORTA_MAT.UNIDADE_MEDIDA UM,
       (SELECT IP.SEQUENCIAL_PRODUTO, MIN(L.DATA_PRODUCAO) DATA_PRODUCAO,
               MIN(L.DATA_VALIDADE) DATA_VALIDADE, SUM(NVL(IPL.PESO, 0)) PESO,
               SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN IP.QUANTIDADE_PESO_BRUTO
                        ELSE NVL(IP.QUANTIDADE_PESO, 0) +
                             CASE WHEN PP.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                                  ELSE (NVL(PP.EMBALAGEM_INDIVIDUAL, 0) *
                                        NVL(PP.QUANTIDADE_EMBALAGEM, 0) + NVL(E.PESO, 0) +
                                        NVL(PP.TARA_PRODUCAO, 0)) * IP.QUANTIDADE_FATURAR END
                   END) PESO_BRUTO_EXPEDIDO,
               SUM(L.TARA_TOTAL) TARA1,
               SUM(NVL(L.QUANTIDADE, 0) * NVL(PP.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0) +
                   NVL(PP.EMBALAGEM_COLETIVA, 0)) TARA2
          FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP,
               VORTA_VEN.ITEM_PEDIDO_LOTE IPL, VORTA_PCP.LOTE_ENTRADA L, VORTA_VEN.PRODUTO PP,
               VORTA_VEN.EMBALAGEM E
         WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
           AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
           AND P.SITUACAO <> 'C'
           AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           AND IPL.SEQUENCIAL_ITEM_PEDIDO (+) = IP.SEQUENCIAL_ITEM_PEDIDO
           AND L.ID_ITEM_PEDIDO_LOTE (+) = IPL.ID_ITEM_PEDIDO_LOTE
           AND PP.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
           AND E.ID_EMBALAGEM (+) = PP.ID_EMBALAGEM
         GROUP BY IP.SEQUENCIAL_PRODUTO) LE
 WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA
   AND NS.SITUACAO = 'I'
   AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
   AND UM.CODIGO_UNIDADE_MEDIDA = NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)
   AND LE.SEQUENCIAL_PRODUTO (+) = ISP.SEQUENCIAL_PRODUTO
)sql";

double Numero(const TField* f) { return f->IsNull() ? 0 : f->AsFloat(); }
int Inteiro(const TField* f) { return static_cast<int>(std::llround(Numero(f))); }

// The earliest start and the latest end seen so far; zero is not yet set.
struct Janela {
  TDateTime Inicio{0}, Fim{0};
  void Soma(TDateTime inicio, TDateTime fim) {
    if (inicio.Value != 0 && (Inicio.Value == 0 || inicio.Value < Inicio.Value)) Inicio = inicio;
    if (fim.Value != 0 && (Fim.Value == 0 || fim.Value > Fim.Value)) Fim = fim;
  }
};

TDateTime Data(const TField* f) { return f->IsNull() ? TDateTime(0) : f->AsDateTime(); }

void Itens(TRemotable& nota, double sequencialNota) {
  Owned<TQuery> q = AbreQuery(kSqlItens, {{"SEQUENCIAL_NOTA_SAIDA", Variant(sequencialNota)}});
  std::vector<TSoapValor> itens;
  int linha = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    auto item = std::make_unique<TRemotable>(
        *nota.Tipo().Membros[static_cast<size_t>(nota.Tipo().IndiceMembro("Itens"))].Tipo->Item);
    auto f = [&](const char* nome) { return q->FieldByName(nome); };
    item->SetTexto("Codigo", f("CODIGO")->AsString());
    item->SetTexto("Descricao", f("DESCRICAO")->AsString());
    DefineDecimal(*item, "PesoUnitario", f("PESO_UNITARIO"));
    DefineDecimal(*item, "Quantidade", f("QUANTIDADE"));
    // The service numbers items in one byte: the 256th is 0 again.
    item->SetInteiro("Sequencia", static_cast<uint8_t>(++linha));
    item->SetTexto("Unidade", f("UNIDADE")->AsString());
    DefineDecimal(*item, "ValorUnitario", f("VALOR_UNITARIO"));
    DefineDecimal(*item, "CubagemUnitaria", f("CUBAGEM_UNITARIO"));
    item->SetInteiro("DiasValidade", Inteiro(f("DIAS_VALIDADE")));
    DefineDataHora(*item, "FabricadoEm", f("FABRICADO_EM"));
    item->SetTexto("Lote", f("LOTE")->AsString());
    DefineDecimal(*item, "PesoLiquidoUnitario", f("PESO_LIQUIDO_UNITARIO"));
    DefineDecimal(*item, "PesoTotalBruto", f("PESO_TOTAL_BRUTO"));
    DefineDecimal(*item, "PesoTotalLiquido", f("PESO_TOTAL_LIQUIDO"));
    DefineDataHora(*item, "ValidoAte", f("VALIDO_ATE"));
    itens.push_back(TSoapValor::Objeto(std::move(item)));
  }
  nota.SetLista("Itens", std::move(itens));
}

}  // namespace

void PreencheViagem(TRemotable& Viagem, double SequencialRomaneio) {
  const Variant romaneio(SequencialRomaneio);
  Owned<TQuery> viagem = AbreQuery(kSqlViagem, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  if (viagem->IsEmpty()) return;
  auto v = [&](const char* nome) { return viagem->FieldByName(nome); };
  Viagem.SetTexto("Identificador", FormatFloat("0", Numero(v("IDENTIFICADOR"))));
  Viagem.SetInteiro("IdCliente", Inteiro(v("ID_CLIENTE")));
  Viagem.SetInteiro("IdEmbarcador", Inteiro(v("ID_EMBARCADOR")));
  Viagem.SetInteiro("IdUnidade", Inteiro(v("ID_UNIDADE")));
  Viagem.SetTexto("CNPJUnidade", v("CNPJ_UNIDADE")->AsString());
  Viagem.SetInteiro("IdCooperativa", Inteiro(v("ID_COOPERATIVA")));
  Viagem.SetInteiro("IdTransportadora", Inteiro(v("ID_TRANSPORTADORA")));
  Viagem.SetTexto("CodigoOrigem", v("CODIGO_ORIGEM")->AsString());
  Viagem.SetTexto("Origem", v("ORIGEM")->AsString());
  Viagem.SetTexto("CodigoDestino", v("CODIGO_DESTINO")->AsString());
  Viagem.SetTexto("Destino", v("DESTINO")->AsString());
  Viagem.SetInteiro("TemperaturaMinima", Inteiro(v("TEMPERATURA_MINIMA")));
  Viagem.SetInteiro("TemperaturaMaxima", Inteiro(v("TEMPERATURA_MAXIMA")));
  Viagem.SetTexto("Produto", v("PRODUTO")->AsString());
  Viagem.SetTexto("Observacoes", v("OBSERVACOES")->AsString());
  Viagem.SetTexto("Motorista", v("MOTORISTA")->AsString());
  Viagem.SetTexto("Placa", v("PLACA")->AsString());
  Viagem.SetTexto("FoneMotorista", v("FONE_MOTORISTA")->AsString());
  Viagem.SetTexto("Tipo", v("TIPO")->AsString());
  DefineDecimal(Viagem, "Peso", v("PESO"));
  DefineDecimal(Viagem, "Cubagem", v("CUBAGEM"));
  Viagem.SetInteiro("ViagemPrioritaria", Inteiro(v("VIAGEM_PRIORITARIA")));

  const TSoapTipo& tipoEntrega =
      *Viagem.Tipo()
           .Membros[static_cast<size_t>(Viagem.Tipo().IndiceMembro("Entregas"))]
           .Tipo->Item;
  const TSoapTipo& tipoNota =
      *tipoEntrega.Membros[static_cast<size_t>(tipoEntrega.IndiceMembro("NotasFiscais"))]
           .Tipo->Item;
  double valorViagem = 0;
  Janela janela;
  std::vector<TSoapValor> entregas;
  Owned<TQuery> q = AbreQuery(kSqlEntregas, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  for (q->First(); !q->Eof(); q->Next()) {
    auto e = [&](const char* nome) { return q->FieldByName(nome); };
    auto entrega = std::make_unique<TRemotable>(tipoEntrega);
    entrega->SetInteiro("Sequencia", static_cast<int16_t>(Inteiro(e("SEQUENCIA"))));
    entrega->SetTexto("Codigo", e("CODIGO")->AsString());
    entrega->SetTexto("Referencia", e("REFERENCIA")->AsString());
    DefineCoordenada(*entrega, "Latitude", e("LATITUDE"));
    DefineCoordenada(*entrega, "Longitude", e("LONGITUDE"));
    DefineDataHora(*entrega, "EstimativaInicio", e("ESTIMATIVA_INICIO"));
    DefineDataHora(*entrega, "EstimativaFim", e("ESTIMATIVA_FIM"));
    DefineDecimal(*entrega, "Cubagem", e("CUBAGEM"));
    entrega->SetTexto("Endereco", e("ENDERECO")->AsString());
    entrega->SetTexto("Bairro", e("BAIRRO")->AsString());
    entrega->SetTexto("Cidade", e("CIDADE")->AsString());

    double peso = 0, valor = 0;
    std::vector<TSoapValor> notas;
    Owned<TQuery> n = AbreQuery(
        kSqlNotas, {{"SEQUENCIAL_ROMANEIO", romaneio},
                    {"SEQUENCIAL_LOCAL_ENTREGA", Variant(Numero(e("SEQUENCIAL_LOCAL_ENTREGA")))},
                    {"CODIGO_CLIENTE", Variant(Numero(e("CODIGO_CLIENTE")))}});
    for (n->First(); !n->Eof(); n->Next()) {
      auto c = [&](const char* nome) { return n->FieldByName(nome); };
      auto nota = std::make_unique<TRemotable>(tipoNota);
      nota->SetInteiro("DivisaoEmpresarial", Inteiro(c("DIVISAO_EMPRESARIAL")));
      nota->SetTexto("CodigoPromotor", c("CODIGO_PROMOTOR")->AsString());
      nota->SetTexto("CodigoSupervisor", c("CODIGO_SUPERVISOR")->AsString());
      nota->SetTexto("CodigoGerente", c("CODIGO_GERENTE")->AsString());
      nota->SetTexto("CodigoVendedor", c("CODIGO_VENDEDOR")->AsString());
      DefineDecimal(*nota, "Cubagem", c("CUBAGEM"));
      DefineDataHora(*nota, "EstimativaInicio", c("ESTIMATIVA_INICIO"));
      DefineDataHora(*nota, "EstimativaFim", c("ESTIMATIVA_FIM"));
      Itens(*nota, Numero(c("SEQUENCIAL_NOTA_SAIDA")));
      nota->SetTexto("Numero", c("NUMERO")->AsString());
      nota->SetTexto("Observacoes", c("OBSERVACOES")->AsString());
      DefineDecimal(*nota, "Peso", c("PESO"));
      nota->SetTexto("Referencia", c("REFERENCIA")->AsString());
      nota->SetInteiro("Sequencia", static_cast<int16_t>(Inteiro(c("SEQUENCIA"))));
      DefineDecimal(*nota, "Valor", c("VALOR"));
      for (const auto& [membro, coluna] : {std::pair{"EmailVendedor", "EMAIL_VENDEDOR"},
                                           {"FoneVendedor", "FONE_VENDEDOR"},
                                           {"NomeVendedor", "NOME_VENDEDOR"},
                                           {"EmailGerente", "EMAIL_GERENTE"},
                                           {"EmailPromotor", "EMAIL_PROMOTOR"},
                                           {"EmailSupervisor", "EMAIL_SUPERVISOR"},
                                           {"FoneGerente", "FONE_GERENTE"},
                                           {"FonePromotor", "FONE_PROMOTOR"},
                                           {"FoneSupervisor", "FONE_SUPERVISOR"},
                                           {"NomeGerente", "NOME_GERENTE"},
                                           {"NomePromotor", "NOME_PROMOTOR"},
                                           {"NomeSupervisor", "NOME_SUPERVISOR"}})
        nota->SetTexto(membro, c(coluna)->AsString());
      DefineDecimal(*nota, "PesoLiquido", c("PESO_LIQUIDO"));
      nota->SetTexto("TipoOperacao", c("TIPO_OPERACAO")->AsString());
      nota->SetInteiro("Serie", StrToIntDef(Trim(c("SERIE")->AsString()), 0));
      peso += Numero(c("PESO"));
      valor += Numero(c("VALOR"));
      valorViagem += Numero(c("VALOR"));
      notas.push_back(TSoapValor::Objeto(std::move(nota)));
    }
    entrega->SetLista("NotasFiscais", std::move(notas));
    DefineDecimalUmaCasa(*entrega, "Valor", valor);
    DefineDecimalUmaCasa(*entrega, "Peso", peso);
    janela.Soma(Data(e("ESTIMATIVA_INICIO")), Data(e("ESTIMATIVA_FIM")));
    entregas.push_back(TSoapValor::Objeto(std::move(entrega)));
  }
  Viagem.SetLista("Entregas", std::move(entregas));
  DefineDecimalUmaCasa(Viagem, "Valor", valorViagem);
  DefineDataHora(Viagem, "EstimativaInicio", janela.Inicio);
  DefineDataHora(Viagem, "EstimativaFim", janela.Fim);
}

// ---- values ------------------------------------------------------------------------------

std::string DataHoraRavex(TDateTime Local) {
  // The zero date stands for "none": it is no moment to move to UTC.
  if (Local.Value == 0) return "1899-12-30T00:00:00Z";
  std::string texto = DataIsoUtc(Local);  // with milliseconds
  return texto.substr(0, 19) + "Z";
}

void DefineDataHora(TRemotable& Objeto, const char* Membro, TDateTime Local) {
  Objeto.SetDataHora(Membro, TXSDateTime::DoTexto(DataHoraRavex(Local)));
}

void DefineDataHora(TRemotable& Objeto, const char* Membro, const TField* Campo) {
  DefineDataHora(Objeto, Membro, Data(Campo));
}

void DefineDecimal(TRemotable& Objeto, const char* Membro, const TField* Campo) {
  Objeto.SetDecimal(Membro, TXSDecimal(Numero(Campo)));
}

void DefineCoordenada(TRemotable& Objeto, const char* Membro, const TField* Campo) {
  // Kept as text by the registers ("-19.912", or with a comma as typed);
  // what is no number travels as 0.
  std::string texto = Trim(Campo->AsString());
  for (char& c : texto)
    if (c == ',') c = '.';
  try {
    Objeto.SetDecimal(Membro, TXSDecimal::DoTexto(texto));
  } catch (const EConvertError&) {
    Objeto.SetDecimal(Membro, TXSDecimal(0));
  }
}

void DefineDecimalUmaCasa(TRemotable& Objeto, const char* Membro, double Valor) {
  std::string texto = FormatFloat("0.0", Valor);
  for (char& c : texto)
    if (c == ',') c = '.';
  Objeto.SetDecimal(Membro, TXSDecimal::DoTexto(texto));
}

}  // namespace vorta
