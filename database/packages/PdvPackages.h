#pragma once
// Stand-ins for the sale points' database functions (schema VORTA_PDV) that
// the coupon documents read:
//
//   VORTA_PDV.FORMAT_VALOR_NFCE(valor, casas) -> the number with that many
//       decimals and a point ("12.50"); null stays null
//   VORTA_PDV.FORMAT_DATE_NFCE(data) -> "YYYY-MM-DDTHH:MI:SS" and the time zone of the
//       session company's state ("-03:00" when it has none)
//   VORTA_PDV.FORMAT_DATE_PDV(texto) -> the date of a "dd/mm/yyyy hh:mm:ss"
//       text; null for a blank one
//   VORTA_PDV.SO_NUMERO(texto) -> its digits
//   VORTA_PDV.DESCRICAO_SITUACAO(letra) -> "Digitação", "Processamento",
//       "Autorizada", "Cancelada", "Denegada", "Não Transmitido", "Ignorado";
//       other texts as given
//   VORTA_PDV.RETORNA_FORMA_PGTO_NFCE(cupom) -> '0' (cash) when the coupon has
//       a single receipt, else '1'
// None of them writes.

namespace vorta {

class PackageRegistry;

void RegisterPdvPackages(PackageRegistry& registry);

}  // namespace vorta
